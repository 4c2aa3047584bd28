/*
 * Runs a sample ad from its first tick to its closing. Each tick moves the film and the bar on
 * together; at the end an interstitial closes itself, while a rewarded video swaps the bar for the
 * gift and reports onWatched. The close button, the collect button and the back key lead to the
 * same close.
 */
#include "device/samples/sample_ad_screen.h"

#include "device/samples/balloon_flight.h"
#include "device/samples/gift_reveal.h"
#include "runtime/time/scheduler.h"
#include "ui/progress_bar.h"
#include "ui/widgets.h"

namespace qf {
namespace {

constexpr int kFilmTicks = 5 * kFrameRate;
constexpr Rect kTag{24, 24, 270, 64};
constexpr Rect kTrack{300, 700, 680, 40};

}  // namespace

SampleAdScreen::SampleAdScreen(AdFormat format) : rewarded_(format == AdFormat::Rewarded) {
    add<BalloonFlight>("film");
    add<Shape>("", ui::plate(kTag, ui::kCream, kTag.height / 2));
    adopt("tag", ui::label(rewarded_ ? "Sample video" : "Sample ad", kTag, 28));

    auto& progress = add<ui::ProgressBar>("progress", kTrack);
    if (rewarded_) {
        // In the bar's own coordinates this is {664, -20, 80, 80}: it overlaps the right end by 16
        // and is centred on the bar's height.
        const Rect goal{kTrack.width - 16, kTrack.height / 2 - 40, 80, 80};
        progress.add<Shape>("", ui::plate(goal, ui::kYellow, goal.height / 2));
        progress.addChild(ui::icon("gift", goal.centre(), 54));
    }
    add<ui::IconButton>("close", Rect{1176, 24, 80, 80}, ui::kWhite, "close")
        .addEventListener(MouseEvent::CLICK, {this, &SampleAdScreen::close});
    addTick({this, &SampleAdScreen::advance});
}

void SampleAdScreen::advance() {
    // Ticks are not counted while the application is inactive, so the film waits and cannot earn a
    // reward in the background.
    if (!application().isActive()) return;
    const double progress = static_cast<double>(++ticksPlayed_) / kFilmTicks;
    child<BalloonFlight>("film").seek(progress);
    child("progress.bar").setScaleX(progress);
    if (ticksPlayed_ < kFilmTicks) return;
    // Has to stop before the ending, or the next tick would run past progress 1 and present the
    // gift again.
    removeTick({this, &SampleAdScreen::advance});
    if (rewarded_) {
        presentGift();
    } else {
        close();
    }
}

void SampleAdScreen::presentGift() {
    child("progress").setVisible(false);
    add<GiftReveal>("gift").setPosition(640, 500);
    add<ui::IconButton>("collect", Rect{540, 648, 200, 96}, ui::kYellow, "check")
        .addEventListener(MouseEvent::CLICK, {this, &SampleAdScreen::close});
    // The reward is earned here, not by pressing "collect". Closing the video earlier skips this
    // call.
    onWatched();
}

void SampleAdScreen::close() {
    // Leaves the stage first, so that whoever hears onClosed finds the screen gone.
    removeFromParent();
    onClosed();
}

}  // namespace qf
