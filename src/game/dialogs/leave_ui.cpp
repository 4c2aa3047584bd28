/*
 * Keeps one dialog with two panels, one visible at a time, and puts it on the stage in reply to
 * key and deactivation events. Its listeners sit on the application, so they work while the dialog
 * is off the stage. Opening asks for an SDK banner and hides the AdMob one; closing shows AdMob
 * again. Sound comes back only through the resume path.
 */
#include "game/dialogs/leave_ui.h"

#include "ads/ad_mob_as_v3.h"
#include "device/save_file_dialog.h"
#include "game/dialogs/dialog_parts.h"
#include "game/dialogs/leave_dialog_skin.h"
#include "game/main_clip.h"
#include "runtime/display/stage.h"
#include "sdk/banner/banner_layout.h"
#include "sdk/vor_kelt.h"

namespace qf {
namespace {

using Skin = LeaveDialogSkin;

constexpr int kPanelWidth = kStageWidth * 95 / 100;
// Multiplying first matters in integer arithmetic, where 480 / 800 alone would be 0. A stage 1000
// wide would give a panel of 950 by 570.
constexpr int kPanelHeight = kPanelWidth * Skin::kDesignHeight / Skin::kDesignWidth;
constexpr double kWidthRatio = 1.0 * kPanelWidth / Skin::kDesignWidth;
constexpr double kHeightRatio = 1.0 * kPanelHeight / Skin::kDesignHeight;

/// The SDK's horizontal banner, shrunk into the panel's lower part.
BannerPlacement bannerPlacement() {
    // Scaled by hand because the banner is handed the dialog itself, while the scale is set on its
    // panels.
    const Rect area{206 * kWidthRatio, 300 * kHeightRatio, 386 * kWidthRatio, 148 * kHeightRatio};
    const BannerPlacement reference = referencePlacement(true);
    const double across = area.width / reference.area.width;
    const double down = area.height / reference.area.height;
    const Rect& inner = reference.container;
    return {reference.type,
            area,
            {inner.x * across, inner.y * down, inner.width * across, inner.height * down},
            reference.thumbSize * across};
}

}  // namespace

LeaveUi::LeaveUi(MainClip& host)
    : host_(host),
      resume_ui_(add<Skin>("resume_ui", Skin::Kind::Resume)),
      leave_ui_(add<Skin>("leave_ui", Skin::Kind::Leave)) {
    setName("leaveui");
    setPosition((kStageWidth - kPanelWidth) / 2.0, (kStageHeight - kPanelHeight) / 2.0);
    makeModal(*this);
    for (Sprite* panel : {&resume_ui_, &leave_ui_}) {
        panel->setScaleX(kWidthRatio);
        panel->setScaleY(kHeightRatio);
    }

    // The listener is on the whole panel, so a click on its card resumes as well as one on its
    // button.
    resume_ui_.addEventListener(MouseEvent::CLICK, {this, &LeaveUi::resume});
    leave_ui_.child("leaveui_no").addEventListener(MouseEvent::MOUSE_DOWN, {this, &LeaveUi::close});
    leave_ui_.child("leaveui_yes")
        .addEventListener(MouseEvent::MOUSE_DOWN, {&application(), &Application::exit});

    Application& app = application();
    app.addEventListener(KeyEvent::KEY_DOWN, {this, &LeaveUi::onKey});
    app.addEventListener(Application::DEACTIVATE, {this, &LeaveUi::onDeactivate});
    app.addEventListener(Application::ACTIVATE, {this, [this] { backgroundMode_ = false; }});
    app.addEventListener(Application::EXITING, {this, &LeaveUi::silence});
}

void LeaveUi::onKey(KeyEvent& event) {
    // Stops the platform's own Back handling, so that the panel can ask first.
    if (event.key == Key::Back) event.preventDefault();
    if (event.key == Key::Back || event.key == Key::Menu) open(leave_ui_);
    if (event.key == Key::Other) silence();
}

void LeaveUi::onDeactivate() {
    backgroundMode_ = true;
    if (!host_.preloaderActive && !host_.vorkeltInterstitial && !saveDialogIsOpen()) {
        silence();
        open(resume_ui_);
    }
    // Cleared on every deactivation, so one interstitial excuses one deactivation and the next
    // opens the pause panel again.
    host_.vorkeltInterstitial = false;
}

void LeaveUi::silence() {
    host_.sounds.activateSound(false);
}

void LeaveUi::open(const Sprite& panel) {
    // The panel is told apart by address, so this must be one of the two members and not a copy.
    resumeOn_ = &panel == &resume_ui_;
    resume_ui_.setVisible(resumeOn_);
    leave_ui_.setVisible(!resumeOn_);
    // Must be read before addChild, which puts the dialog on the stage.
    const bool arriving = !onStage();
    stage().addChild(shared_from_this());
    // The house advert hides whatever it finds on the stage.
    setVisible(true);
    // A switch between panels while the dialog is up leaves the ads as they are.
    if (!arriving) return;
    VorKelt::show(bannerPlacement(), *this);
    showAdBanner(false);
}

void LeaveUi::close() {
    removeFromParent();
    resumeOn_ = false;
    showAdBanner(true);
}

void LeaveUi::resume() {
    close();
    host_.sounds.activateSound(true);
}

void LeaveUi::showAdBanner(bool shown) const {
    if (AdMobAsV3& adMob = host_.shell.adMob(); adMob.isSupported()) adMob.setVisibility(shown);
}

}  // namespace qf
