/*
 * Runs the house advert over the stage, from a delayed start to its removal. Once it has taken the
 * stage over, each tick moves one stage of the animation on: the tint fades in, then the panel
 * rises; on leaving, the panel goes first and the tint fades after it. A press on the creative
 * skips the leaving animation. Both ways out end in the same cleanup, which gives the stage back
 * and then tells the owner.
 */
#include "sdk/interstitial/advert_view.h"

#include <algorithm>
#include <cmath>

#include "localization/sdk_texts.h"
#include "runtime/io/loose_json.h"
#include "sdk/panel_geometry.h"
#include "sdk/sdk_events.h"

namespace qf {
namespace {

// Where the panel starts and where it leaves to; y grows downwards.
constexpr double kFarBelow = 5000;
constexpr double kAboveStage = -800;
/// A fade goes a tenth of the remaining way on each tick, and this much more.
constexpr double kLeastFadeStep = 0.02;
/// How close the tint, the rising panel and the leaving panel must come to count as arrived.
constexpr double kTintSlack = 0.1;
constexpr double kRiseSlack = 3;
constexpr double kLeaveSlack = 30;

}  // namespace

AdvertView::AdvertView(PicLoader& pictures, ScreenRatio ratio, Bound<const Json&> onClick,
                       Callback onHidden)
    : onClick_(std::move(onClick)),
      onHidden_(std::move(onHidden)),
      panel_(std::make_shared<AdvertPanel>(pictures, ratio, Callback{this, &AdvertView::onCreative},
                                           Callback{this, &AdvertView::onClose})),
      tint_(std::make_shared<Fill>(kStageRect)) {
    squeezeOntoStage(*panel_);
    addTick({this, &AdvertView::ef});
}

void AdvertView::redraw(const Json& layout, const Json& game) {
    currentGame_ = game;
    // Without both a template and a game, the last layout stays as it is.
    if (layout.is_null() || game.is_null()) return;
    bgColor_ = loose::color(loose::field(layout, "bg_color"));
    // The panel waits for the fade, so that must have an end within reach.
    bgAlphaNeed_ = std::min(loose::number(loose::field(layout, "bg_alpha")) / 100, 1.0);
    panel_->applyTemplate(layout, game);
}

void AdvertView::show(int delayMilSec) {
    // While a start is pending, further calls are ignored and the first delay stands.
    if (pendingTakeOver_.running()) return;
    pendingTakeOver_.startOnce(delayMilSec, {this, &AdvertView::takeOver});
}

void AdvertView::takeOver() {
    cover_.hideStage();
    // The tint is put on the stage before the panel, so that it lies beneath.
    stage().adopt("tint", tint_);
    stage().adopt("houseAdvert", panel_).setY(kFarBelow);
    bgAlpha_ = 0;
    hideAnimation_ = false;
    LocVORKELT::INS().loadCookiesOrUseOSlangOrSetDefault();
}

void AdvertView::ef() {
    if (!visible()) return;
    // Checked on each tick, so a later change to the close picture's size or place is noticed.
    panel_->keepClosable();
    if (hideAnimation_) {
        toBottom();
    } else {
        fromBottom();
    }
}

void AdvertView::fromBottom() {
    // The panel does not move until the tint is within the slack. A wanted alpha of 0.1 or less
    // therefore skips the fade, and the panel rises at once.
    if (bgAlphaNeed_ - bgAlpha_ > kTintSlack) {
        bgAlpha_ += kLeastFadeStep + (bgAlphaNeed_ - bgAlpha_) / 10;
        drawBG();
    } else if (std::abs(panel_->y()) >= kRiseSlack) {
        // A third of the distance is left after each tick, so from 5000 the panel is within 3 of
        // its place after seven ticks.
        panel_->setY(panel_->y() - panel_->y() / 1.5);
    }
}

void AdvertView::toBottom() {
    // Despite the name, the panel leaves upwards: it covers a quarter of the way to -800 on each
    // tick until it is within 30.
    if (const double way = kAboveStage - panel_->y(); std::abs(way) > kLeaveSlack) {
        panel_->setY(panel_->y() + way / 4);
    } else if (bgAlpha_ > 0) {
        // The fixed part of the step brings the alpha to 0 or below in the end; a tenth of the
        // rest alone would never get there.
        bgAlpha_ -= kLeastFadeStep + bgAlpha_ / 10;
        drawBG();
    } else {
        hide();
    }
}

void AdvertView::drawBG() {
    // The last fading step can overshoot below 0, which is drawn as 0.
    tint_->setColor(bgColor_, std::max(bgAlpha_, 0.0));
}

void AdvertView::onCreative() {
    onClick_(currentGame_);
    hide();
}

void AdvertView::hide() {
    // Listeners hear of the dismissal while the advert is still on the stage; onHidden_ runs last,
    // when the stage is back.
    SdkEvents::DISPACHER().dispatchEvent(SdkEvents::INTERSTITIAL_DISMISSED);
    tint_->removeFromParent();
    panel_->removeFromParent();
    cover_.showStage();
    onHidden_();
}

}  // namespace qf
