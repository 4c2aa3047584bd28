/*
 * Turns the scene into a picture and hands it to a file dialog, the camera roll or the wallpaper
 * manager. The export to a file runs in one go; the other two put up the loading clip and go on in
 * steps, scheduled through one countdown that the tick runs down, until a notice shows the
 * outcome. Buttons must be given before the start, which binds only those it has. Records and
 * counters go through the storage chosen at construction.
 */
#include "game/export/gallery_wallpaper.h"

#include <utility>

#include "device/save_file_dialog.h"
#include "game/storage/storage_manager_cookies.h"
#include "game/storage/storage_manager_file.h"
#include "runtime/core/application.h"
#include "runtime/core/components.h"
#include "runtime/core/strings.h"
#include "runtime/display/stage.h"
#include "runtime/sound/mixer.h"
#include "runtime/time/scheduler.h"

namespace qf {
namespace {

constexpr std::string_view kCounterFile = "screenNum.svf";
constexpr std::string_view kWallpaperFile = "bg1.png";
constexpr int kJpegQuality = 90;
constexpr int kCameraRollPatienceTicks = 100;

struct NoticeLook {
    std::string_view name;
    std::string_view icon;
    Notice::Mood mood;
};

/// In the order of the outcomes.
constexpr std::array kNoticeLooks{
    NoticeLook{"mcAnimTextWp", "wallpaper", Notice::Mood::Done},
    NoticeLook{"mcAnimTextAlb", "gallery", Notice::Mood::Done},
    NoticeLook{"mcAnimTextSvd", "quick-save", Notice::Mood::Done},
    NoticeLook{"mcAnimTextErr", "warning", Notice::Mood::Failed},
};

}  // namespace

GalleryWallpaper& GalleryWallpaper::instance() {
    return sharedComponent<GalleryWallpaper>();
}

GalleryWallpaper::GalleryWallpaper() {
    if (platform_.installedApp()) {
        storage_ = std::make_unique<StorageManagerFile>();
    } else {
        storage_ = std::make_unique<StorageManagerCookies>();
    }
    addTick({this, &GalleryWallpaper::tick});
}

void GalleryWallpaper::e_gameTitle(std::string_view title) {
    title_ = title;
    storage_->gameTitle(title);
    if (!platform_.mobile()) screenCounter_ = storage_->loadInt(screenCounter_, kCounterFile);
}

void GalleryWallpaper::start(WallpaperManager* wallpaperManager) {
    // Must come before the wallpaper button is bound, which hides the button when there is no
    // manager.
    if (!wallpaperManager_) wallpaperManager_ = wallpaperManager;
    if (galleryButton_) bindGalleryButton();
    if (wallpaperButton_) bindWallpaperButton();
    makeClips();
}

void GalleryWallpaper::e_saveArr(const std::vector<int>& values, std::string_view fileName) {
    show(storage_->saveArr(values, fileName) ? Outcome::Saved : Outcome::Error);
}

std::vector<int> GalleryWallpaper::e_loadArr(std::string_view fileName) const {
    std::vector<int> values;
    storage_->loadArr(values, fileName);
    return values;
}

void GalleryWallpaper::bindGalleryButton() {
    if (!platform_.mobile()) {
        galleryButton_->addEventListener(MouseEvent::CLICK,
                                         {this, &GalleryWallpaper::exportToFile});
        return;
    }
    cameraRoll_ = writableCameraRoll();
    if (cameraRoll_) {
        galleryButton_->addEventListener(MouseEvent::CLICK,
                                         {this, &GalleryWallpaper::exportToGallery});
    } else {
        galleryButton_->setVisible(false);
    }
}

void GalleryWallpaper::bindWallpaperButton() {
    if (platform_.platformOS() == "AND" && wallpaperManager_) {
        wallpaperButton_->addEventListener(MouseEvent::CLICK,
                                           {this, &GalleryWallpaper::exportToWallpaper});
    } else {
        wallpaperButton_->setVisible(false);
    }
}

void GalleryWallpaper::makeClips() {
    // The loading clip doubles as the mark that all the clips exist, so repeated starts and
    // notices make them once.
    if (loading_) return;
    loading_ = std::make_shared<McLoading>();
    for (std::size_t i = 0; i < notices_.size(); ++i) {
        notices_[i] = std::make_shared<Notice>(kNoticeLooks[i].icon, kNoticeLooks[i].mood);
        stage().adopt(kNoticeLooks[i].name, notices_[i]);
    }
}

void GalleryWallpaper::show(Outcome outcome) {
    makeClips();
    // They share one spot, where an older notice could hide the news.
    for (const auto& notice : notices_) notice->rest();
    // The outcome's number is the index: Saved is 2 and plays the third notice, mcAnimTextSvd.
    notices_[static_cast<std::size_t>(outcome)]->gotoAndPlay(1);
}

void GalleryWallpaper::tick() {
    // Checked before the decrement: a watch set to 100 reaches 1 after 99 ticks, and the 100th
    // reports the error.
    if (errorWatch_ == 1) cameraRollError();
    if (errorWatch_ > 0) --errorWatch_;
    // The countdown is at 0 before the step runs, so the step can schedule the next one. Set to 2,
    // it runs the step on the second tick.
    if (countdown_ > 0 && --countdown_ == 0) (this->*nextStep_)();
}

void GalleryWallpaper::after(int ticks, Step step) {
    countdown_ = ticks;
    nextStep_ = step;
}

void GalleryWallpaper::begin(Step step) {
    stage().addChild(loading_);
    after(2, step);
}

// Ends both stepwise exports. The loading clip must go, or it would keep covering the game; the
// sound is kept for success.
void GalleryWallpaper::finish(Outcome outcome) {
    loading_->removeFromParent();
    screenshot_ = {};
    if (outcome != Outcome::Error) mixer().play("Sfx_alarm");
    show(outcome);
}

void GalleryWallpaper::takeScreenshot(ShotMode mode) {
    const SystemInfo& system = application().system;
    const int width = platform_.mobile() ? system.screenWidth : kStageWidth;
    const int height = platform_.mobile() ? system.screenHeight : kStageHeight;
    const ObjectList hidden = hideAll(hideList_);
    screenshot_ = drawPrintList(printList_, mode, width, height);
    showAgain(hidden);
}

void GalleryWallpaper::exportToFile() {
    auto* dialog = findComponent<SaveFileDialog>();
    if (!dialog) return showErrorNotice();
    takeScreenshot(ShotMode::Gallery);
    // Added as a double, since the largest int plus 1 would overflow in int.
    screenCounter_ = toInt32(screenCounter_ + 1.0);
    dialog->addEventListener(SaveFileDialog::IO_ERROR, {this, &GalleryWallpaper::showErrorNotice});
    // A title of Quillfen and a former counter of 4 give Quillfen_5.jpg. The exchange leaves no
    // picture behind in the member.
    dialog->save(std::exchange(screenshot_, {}).encodeJpeg(kJpegQuality),
                 title_ + "_" + std::to_string(screenCounter_) + ".jpg");
    storage_->saveInt(screenCounter_, kCounterFile);
}

void GalleryWallpaper::shootForGallery() {
    takeScreenshot(ShotMode::Gallery);
    after(2, &GalleryWallpaper::addToCameraRoll);
}

void GalleryWallpaper::addToCameraRoll() {
    // Set before the check below: if the camera roll is gone, the watch runs out and still brings
    // the error notice and takes the loading clip down.
    errorWatch_ = kCameraRollPatienceTicks;
    if (!cameraRoll_) return;
    cameraRoll_->addEventListener(CameraRoll::COMPLETE,
                                  {this, &GalleryWallpaper::cameraRollComplete});
    for (const auto failure : {CameraRoll::ERROR, CameraRoll::IO_ERROR}) {
        cameraRoll_->addEventListener(failure, {this, &GalleryWallpaper::cameraRollError});
    }
    cameraRoll_->addBitmapData(screenshot_);
}

void GalleryWallpaper::endCameraRollWait(Outcome outcome) {
    // Success, failure and the timeout all end here. The first one zeroes the watch, and a call
    // that finds 0 does nothing, so one wait finishes once.
    if (std::exchange(errorWatch_, 0) > 0) finish(outcome);
}

void GalleryWallpaper::shootForWallpaper() {
    takeScreenshot(ShotMode::Wallpaper);
    wallpaperFile_ = storage_->saveBmd(screenshot_, kWallpaperFile);
    after(1, &GalleryWallpaper::setWallpaper);
}

void GalleryWallpaper::setWallpaper() {
    // Tested from left to right, so the path is read only when there is a file. A failed test
    // gives the error notice.
    const bool set = wallpaperFile_ && storage_->fileExist(kWallpaperFile) && wallpaperManager_ &&
                     wallpaperManager_->setWallpaper(wallpaperFile_->nativePath());
    finish(set ? Outcome::Wallpaper : Outcome::Error);
}

}  // namespace qf
