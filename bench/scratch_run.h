#pragma once

#include "app/driver.h"
#include "temporary_folder.h"

namespace qf {

/// A run of the game in a data folder of its own, which goes with it. The stage stays empty until
/// `start()`.
class ScratchRun {
public:
    /// Takes options as on the command line.
    explicit ScratchRun(std::vector<std::string> arguments = {});

    Driver* operator->() const { return driver_.get(); }
    const std::filesystem::path& dataDir() const { return dataDir_.path(); }

private:
    TemporaryFolder dataDir_;
    std::unique_ptr<Driver> driver_;
};

}  // namespace qf
