#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qf {

/// One file, which need not exist. Nothing here throws: a failure gives false or none.
class File {
public:
    /// A file anywhere; the game's own come from `Files::resolve`. Without a path, all fails.
    explicit File(std::filesystem::path path = {}) : path_(std::move(path)) {}

    const std::filesystem::path& nativePath() const { return path_; }
    /// True for a directory too.
    bool exists() const;
    /// 0 when the file is missing.
    std::uintmax_t size() const;

    std::optional<std::string> read() const;
    /// Replaces the file atomically, making its directories. After a failure the old file is whole.
    bool write(std::string_view bytes) const;

    /// A text file holds a 16-bit big-endian byte count and then that much UTF-8, so a text of more
    /// than 65,535 bytes cannot be written.
    std::optional<std::string> readText() const;
    bool writeText(std::string_view text) const;

private:
    std::filesystem::path path_;
};

enum class Place { ApplicationStorage, Documents, User, Stores, Pictures };

/// Makes the data folder when it is missing. Throws, naming it, when it cannot be made or written.
void prepareDataFolder(const std::filesystem::path& folder);

/// The data folder, which only one copy of the game may use at a time, and the photo folder.
class Files {
public:
    /// Throws when the data folder cannot be used or another copy holds it.
    Files(std::filesystem::path dataDir, std::filesystem::path picturesDir);
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;
    ~Files();

    /// A path that would lead out of the place gives a file on which everything fails.
    File resolve(Place place, std::string_view relativePath) const;

    /// Asked before every write; false makes the write fail as on a full disk.
    std::function<bool(const std::filesystem::path&)> mayWrite;

private:
    std::filesystem::path directoryOf(Place place) const;

    std::filesystem::path dataDir_;
    std::filesystem::path picturesDir_;
    int lock_ = -1;
};

Files& files();

/// The folder "assets" beside the program.
const std::filesystem::path& assetsDir();
std::optional<std::string> readAsset(std::string_view relativePath);

}  // namespace qf
