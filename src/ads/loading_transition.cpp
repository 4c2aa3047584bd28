/*
 * Times what covers the stage before and after an interstitial. begin() puts up the clip and
 * advance() fills it; cover() adds the black sheet once an ad is on screen. Both endings then run
 * through timers: the clip fades and closes, and after another pause the cover fades. Each step
 * checks for its object, since either may be gone by then.
 */
#include "ads/loading_transition.h"

#include "ads/ad_log.h"
#include "runtime/core/strings.h"
#include "runtime/display/shape.h"
#include "runtime/display/stage.h"
#include "runtime/time/scheduler.h"
#include "runtime/time/tween.h"

namespace qf {
namespace {

constexpr int kFrames = 3 * kFrameRate;
constexpr double kFadeDelayMs = 900;
constexpr double kFadeMs = 100;
constexpr double kForcedCloseMs = 2000;

void fadeOut(DisplayObject* object, Callback done) {
    if (object) {
        tween(*object, {.alpha = 0}, kFadeMs, easeLinear, std::move(done));
    } else {
        // Without an object the same time still passes, so the steps chained in done run as usual.
        setTimeout(kFadeMs, std::move(done));
    }
}

}  // namespace

void LoadingTransition::begin() {
    // A clip left from an earlier run goes first, so that loadingMc_ refers to the only one.
    removeLoadingClip();
    loadingMc_ = &stage_.add<Loading>("loadingMessageAd");
    frameLoaded_ = 0;
}

bool LoadingTransition::advance(bool counting) {
    // Needs begin() first. The exception is how the interstitial's tick learns that the clip has
    // gone.
    if (!loadingMc_) throw MissingChild(stage_, "loadingMessageAd");
    if (counting) ++frameLoaded_;
    const double percentage = static_cast<double>(frameLoaded_) / kFrames;
    loadingMc_->showProgress(percentage);
    adLog("percentage : " + numberText(percentage));
    return frameLoaded_ >= kFrames;
}

void LoadingTransition::cover() {
    adLog("Adding black transition scene");
    transitionRec_ = &stage_.add<Fill>("transitionRec", kStageRect, Rgb{0}, 1);
    if (loadingClipIsUp()) loadingMc_->hideContent();
}

void LoadingTransition::endWithoutAd() {
    if (loadingClipIsUp()) setTimeout(kFadeDelayMs, {this, &LoadingTransition::fadeLoadingClip});
}

void LoadingTransition::endAfterAd() {
    // With no clip to fade, only the cover is left to clear.
    if (!loadingClipIsUp()) {
        setTimeout(kFadeDelayMs, {this, &LoadingTransition::fadeCover});
        return;
    }
    const auto forceClose = [this] {
        adLog("forcing close");
        closeMcLoading();
    };
    // Normally the clip starts to fade 900 ms after the ad and closes at 1000 ms. The cover starts
    // to fade at 1900 ms and goes at 2000 ms.
    setTimeout(kFadeDelayMs, {this, [this, forceClose] {
                                  adLog("start tweening");
                                  fadeLoadingClip();
                                  // Closes the clip 2000 ms after the fade began, even if the
                                  // tween never finishes. After a normal fade closeMcLoading()
                                  // thus runs a second time, so it must cope with a missing clip
                                  // and cover.
                                  setTimeout(kForcedCloseMs, {this, forceClose});
                              }});
}

void LoadingTransition::removeLoadingClip() {
    if (loadingMc_) loadingMc_->removeFromParent();
    loadingMc_ = nullptr;
}

void LoadingTransition::fadeLoadingClip() {
    if (loadingMc_) loadingMc_->setFlattened(true);
    fadeOut(loadingMc_.get(), {this, &LoadingTransition::closeMcLoading});
}

void LoadingTransition::closeMcLoading() {
    adLog("closeMcLoading called");
    // The cover outlasts the clip by this delay. After endWithoutAd() there may be no cover, and
    // the chain then ends in a log line.
    setTimeout(kFadeDelayMs, {this, [this] {
                                  adLog("removing _transitionRec");
                                  fadeCover();
                              }});
    removeLoadingClip();
}

void LoadingTransition::fadeCover() {
    fadeOut(transitionRec_.get(), {this, &LoadingTransition::removeCover});
}

void LoadingTransition::removeCover() {
    if (transitionRec_) {
        transitionRec_->removeFromParent();
    } else {
        adLog("transitionRec doesnt exist");
    }
}

}  // namespace qf
