#pragma once

#include <array>

#include "device/camera_roll.h"
#include "device/platform.h"
#include "device/wallpaper_manager.h"
#include "game/export/notices.h"
#include "game/export/screenshot.h"
#include "game/storage/storage_manager.h"

namespace qf {

/// Exports the screen: to the camera roll on a phone, to a JPEG file on a desktop, and as the
/// wallpaper on Android. It also keeps the quick-save file, and shows how each of these ended.
class GalleryWallpaper : public Tracked {
public:
    static constexpr std::string_view kComponentName = "GalleryWallpaper";
    static constexpr std::string_view kQuickSaveFile = "saveFile.svf";

    /// Made on first use.
    static GalleryWallpaper& instance();

    GalleryWallpaper();

    /// Names the exported files, and the store that stands in where the game has no files.
    void e_gameTitle(std::string_view title);
    void e_printMcArr(PrintList list) { printList_ = std::move(list); }
    /// What is left out of the pictures.
    void e_hideMcArr(ObjectList list) { hideList_ = std::move(list); }
    void e_btnGallary(DisplayObject& button) { galleryButton_ = &button; }
    void e_btnWallpaper(DisplayObject& button) { wallpaperButton_ = &button; }

    /// Binds the buttons, or hides those that this device cannot serve. The first wallpaper
    /// manager given is kept.
    void start(WallpaperManager* wallpaperManager = nullptr);

    /// Shows the saved notice, or the error notice when the former record had to stay.
    void e_saveArr(const std::vector<int>& values, std::string_view fileName = kQuickSaveFile);
    /// Empty when nothing is stored.
    std::vector<int> e_loadArr(std::string_view fileName = kQuickSaveFile) const;

    /// Tells the player that something could not be saved. It needs no `start`.
    void showErrorNotice() { show(Outcome::Error); }

private:
    enum class Outcome { Wallpaper, Album, Saved, Error };
    using Step = void (GalleryWallpaper::*)();

    void bindGalleryButton();
    void bindWallpaperButton();
    void makeClips();
    void show(Outcome outcome);

    void tick();
    void after(int ticks, Step step);
    /// Puts the loading clip up, and gives it time to be painted before the slow work.
    void begin(Step step);
    void finish(Outcome outcome);
    void takeScreenshot(ShotMode mode);

    void exportToFile();

    void exportToGallery() { begin(&GalleryWallpaper::shootForGallery); }
    void shootForGallery();
    void addToCameraRoll();
    void cameraRollComplete() { endCameraRollWait(Outcome::Album); }
    void cameraRollError() { endCameraRollWait(Outcome::Error); }
    void endCameraRollWait(Outcome outcome);

    void exportToWallpaper() { begin(&GalleryWallpaper::shootForWallpaper); }
    void shootForWallpaper();
    void setWallpaper();

    Platform platform_;
    std::unique_ptr<IStorageManager> storage_;
    Weak<WallpaperManager> wallpaperManager_;
    Weak<CameraRoll> cameraRoll_;
    std::string title_;
    int screenCounter_ = 0;

    PrintList printList_;
    ObjectList hideList_;
    Weak<DisplayObject> galleryButton_;
    Weak<DisplayObject> wallpaperButton_;
    std::shared_ptr<McLoading> loading_;
    std::array<std::shared_ptr<Notice>, 4> notices_;

    Image screenshot_;
    std::optional<File> wallpaperFile_;
    int countdown_ = 0;
    Step nextStep_ = nullptr;
    /// The ticks that the camera roll has left to answer in; 0 when no answer is awaited.
    int errorWatch_ = 0;
};

}  // namespace qf
