#pragma once

#include <filesystem>

namespace qf {

/// A new, empty folder that is removed, with all it holds, when the object dies.
class TemporaryFolder {
public:
    /// Throws when no folder can be made.
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace qf
