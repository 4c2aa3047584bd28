#pragma once

#include "runtime/io/files.h"

namespace qf {

/// The folder that the maker's games keep their shared files in.
inline constexpr std::string_view STORAGE_DIRECTORY = "tarnwold";

/// Whether the folder can be used under the documents directory. Leaves an empty file there.
bool supportExternalWrite(const std::string& directory);

/// One of the SDK's caches. It lies among the documents, where the maker's other games find it too,
/// or else in the game's own storage. While the player refuses storage it is empty and stays so.
class CacheFolder {
public:
    /// `name` is the folder's name below `STORAGE_DIRECTORY`.
    explicit CacheFolder(std::string_view name);

    Place base() const { return base_; }

    /// Empty for a file that is missing or cannot be read.
    std::string loadString(const std::string& name) const;
    void saveString(const std::string& name, std::string_view text) const;
    std::string loadBytes(const std::string& name) const;
    void saveBytes(const std::string& name, std::string_view bytes) const;

private:
    File getStoragePlace(const std::string& name) const;

    std::string directory_;
    Place base_;
};

}  // namespace qf
