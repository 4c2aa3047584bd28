/*
 * Draws the loading panel and animates it from a single progress value. The constructor builds the
 * parts and keeps pointers to the three stars, and showProgress() moves them and stretches the
 * bar. It holds no clock, so the same progress gives the same picture.
 */
#include "ads/loading.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "localization/game_texts.h"
#include "runtime/display/stage.h"
#include "ui/progress_bar.h"
#include "ui/widgets.h"

namespace qf {
namespace {

constexpr int kHoppers = 3;
constexpr double kHopperY = 275;

}  // namespace

Loading::Loading() {
    setMask({kStageRect});
    add<Shape>("backdrop", Drawing::file("screens/choice.svg"));
    add<Shape>("card", ui::card({300, 170, 680, 420}));
    for (int i = 0; i < kHoppers; ++i) {
        hoppers_.push_back(&add<Shape>("", Drawing::layer("ads/flight.svg", "star"),
                                       Point{540 + 100.0 * i, kHopperY}));
    }
    adopt("loading", ui::field({350, 330, 580, 70}, 48));
    add<ui::ProgressBar>("progress_bar", Rect{370, 418, 540, 48});
    adopt("wait", ui::field({350, 488, 580, 46}, 28));
    addFrameScript(1, [this] { writeCaptions(); });
}

void Loading::writeCaptions() {
    auto& texts = LocalizationGAMETITLE::instance();
    texts.locText(child<TextField>("loading"), LocalizationGAMETITLE::IDS_TR_LOADING, 1, true,
                  LocalizationGAMETITLE::CASE_UP);
    texts.locText(child<TextField>("wait"), LocalizationGAMETITLE::IDS_TR_PLEASE_WAIT, 1);
}

void Loading::showProgress(double progress) {
    child("progress_bar.bar").setScaleX(progress);
    // Three full sine waves fit into the progress from 0 to 1, so each star gets up to three hops.
    double phase = 6 * std::numbers::pi * progress;
    for (DisplayObject* hopper : hoppers_) {
        // The negative half of a wave is cut off, so a star rests at 275 between hops and peaks at
        // 243. At progress 1/12 the first star is at its peak, the second at about 255, and the
        // third still rests.
        hopper->setY(kHopperY - 32 * std::max(std::sin(phase), 0.0));
        phase -= 0.9;
    }
}

void Loading::hideContent() {
    for (const auto& part : children()) {
        // The parts are hidden, not removed, so that showProgress() can still find the bar.
        if (part->isInteractive()) part->setVisible(false);
    }
}

}  // namespace qf
