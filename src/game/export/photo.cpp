/*
 * Runs the photo button: it settles the permission, takes the picture and saves it. A shot hides
 * the controls and draws the scene at once; a timer then leads to the save, which puts the
 * controls back, and the image extension's answer leads through a second timer to the result box.
 */
#include "game/export/photo.h"

#include <utility>

#include "ads/ad_mob_as_v3.h"
#include "device/camera_roll.h"
#include "device/image_extension.h"
#include "game/dialogs/save_result_box.h"
#include "game/main_clip.h"
#include "runtime/core/components.h"
#include "runtime/display/stage.h"
#include "runtime/time/calendar.h"
#include "sdk/vor_kelt.h"

namespace qf {
namespace {

/// The pause between the shot and the save, and again before the notice.
constexpr double kStepMs = 200;

}  // namespace

ObjectList allButTheScene(const MainClip& main) {
    ObjectList objects;
    for (const auto& child : main.children()) {
        if (child->name() != "save_mc") objects.emplace_back(child.get());
    }
    return objects;
}

// Without the extension or a writable camera roll it returns at once, and nothing is settled. A
// status already decided is settled directly; otherwise the change event does it.
void Photo::showMicGrant_IOS() {
    auto* images = findComponent<ImageExtension>();
    if (!images || !writableCameraRoll()) return;
    images->addEventListener(ImageExtension::AUTHORISATION_CHANGED,
                             {this, &Photo::authorisationChangedHandler});
    if (images->authorisationStatus() == PhotoPermission::NotDetermined) {
        main_.preloaderActive = true;
        images->requestAuthorisation();
    } else {
        settle(images->authorisationStatus() == PhotoPermission::Authorised);
    }
}

void Photo::authorisationChangedHandler() {
    using enum PhotoPermission;
    const PhotoPermission status = findComponent<ImageExtension>()->authorisationStatus();
    // A status that is still undecided is passed over, and the wait goes on.
    if (status == Authorised || status == Denied || status == ShouldExplain) {
        settle(status == Authorised);
    }
}

void Photo::settle(bool allowed) {
    main_.preloaderActive = false;
    showInterstitial();
    if (auto* button = main_.findChild("pic_btn"); button && !allowed) button->setVisible(false);
}

void Photo::showInterstitial() {
    main_.shell.adMob().setVisibility(false);
    VorKelt::showInterstitialAds();
}

void Photo::takePic() {
    // Must come before the draw, or the controls would be in the picture. They stay hidden until
    // the save starts 200 ms later.
    visiblefalse_fun();
    main_.sounds.play(camerasound);
    bmdGallery_ = Image(kStageWidth, kStageHeight, 0x000000);
    bmdGallery_.draw(main_);
    setTimeout(kStepMs, {this, &Photo::saveToGalleryCamera});
}

void Photo::visiblefalse_fun() {
    hidden_ = hideAll(allButTheScene(main_));
}

void Photo::visibletrue_fun() {
    // Emptying the list keeps a second call from showing controls that have been hidden since.
    showAgain(std::exchange(hidden_, {}));
}

void Photo::saveToGalleryCamera() {
    // Done first, so the controls also return when there is no extension to save with.
    visibletrue_fun();
    auto* images = findComponent<ImageExtension>();
    if (!images) return report(false);
    images->addEventListener(ImageExtension::COMPLETE,
                             {this, &Photo::saveToCameraRoll_completeHandler});
    images->addEventListener(ImageExtension::ERROR, {this, &Photo::saveToCameraRoll_errorHandler});
    const auto stamp = static_cast<std::uint32_t>(currentTimeMs());
    images->saveToCameraRoll(std::exchange(bmdGallery_, {}),
                             "Quillfen " + std::to_string(stamp) + ".jpg");
}

void Photo::report(bool saved) {
    setTimeout(kStepMs, {this, [this, saved] { saveToGalleryshow(saved); }});
}

void Photo::saveToGalleryshow(bool saved) {
    // A screen without the box gets no notice.
    if (auto* box = main_.findChild<SaveResultBox>("wallpaper01")) box->show(saved);
}

}  // namespace qf
