#pragma once

#include "app/driver.h"
#include "temporary_folder.h"

namespace qf {

/// A temporary data folder with a run of the game in it, whose stage is empty.
class Sandbox {
public:
    Sandbox();

    /// The run under way. It lasts until another is launched.
    Driver& drive() { return *drive_; }
    /// Ends the run, empties the data folder and begins a new run with these options.
    Driver& launch(std::vector<std::string> arguments = {});
    /// The same, but the new run finds what the last one left in the data folder.
    Driver& relaunch(std::vector<std::string> arguments = {});

    /// What the next launch takes for its clock, language and screen.
    RuntimeOptions world = repeatableWorld();

private:
    TemporaryFolder dataDir_;
    std::unique_ptr<Driver> drive_;
};

}  // namespace qf
