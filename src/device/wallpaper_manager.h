#pragma once

#include <filesystem>
#include <string_view>

#include "runtime/core/tracked.h"

namespace qf {

/// The wallpaper extension, which only Android has.
class WallpaperManager : public Tracked {
public:
    static constexpr std::string_view kComponentName = "WallpaperManager";

    /// Takes the native path of a PNG file. Gives false when the wallpaper stays as it was.
    virtual bool setWallpaper(const std::filesystem::path& picture) = 0;
};

/// Keeps the wallpaper as wallpaper.png in the data folder's user directory.
class FolderWallpaperManager : public WallpaperManager {
public:
    bool setWallpaper(const std::filesystem::path& picture) override;
};

}  // namespace qf
