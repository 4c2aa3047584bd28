/*
 * Copies the picture's bytes unchanged into the user directory. A picture that cannot be read
 * gives false before anything is written.
 */
#include "device/wallpaper_manager.h"

#include "runtime/io/files.h"

namespace qf {

bool FolderWallpaperManager::setWallpaper(const std::filesystem::path& picture) {
    const auto bytes = File(picture).read();
    return bytes && files().resolve(Place::User, "wallpaper.png").write(*bytes);
}

}  // namespace qf
