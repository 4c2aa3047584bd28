/*
 * Shows one game's name and icon at a time and moves round the list by arrow or by clock. Both
 * ways end in the same step, which wraps the index, writes the title, reports a game's first
 * showing and swaps the tile. The clock runs on frame ticks and waits after a press on an arrow.
 * With no tiles, before a start or after clearing, steps do nothing.
 */
#include "sdk/banner/carousel.h"

#include "localization/sdk_texts.h"
#include "runtime/core/application.h"
#include "runtime/text/unicode.h"
#include "runtime/time/scheduler.h"
#include "sdk/banner/banner_layout.h"

namespace qf {
namespace {

constexpr double kPauseSeconds = 5;
constexpr double kStepSeconds = 5;
constexpr int kTitleSize = 15;
/// A horizontal banner is a little higher than its container.
constexpr double kOverhang = 1.15;

}  // namespace

Carousel::Carousel(Reports& reports) : reports_(reports) {
    btnRight.addEventListener(MouseEvent::MOUSE_DOWN, {this, [this] { stepByHand(1); }});
    btnLeft.addEventListener(MouseEvent::MOUSE_DOWN, {this, [this] { stepByHand(-1); }});
    addTick({this, &Carousel::runClock});
    LocVORKELT::INS().locText(txtMG, LocVORKELT::IDS_TR_MORE_GAMES, 1, true, LocVORKELT::CASE_UP);
}

void Carousel::fitInto(const BannerPlacement& placement, int align) {
    const Rect& area = placement.area;
    const bool known = align >= -1 && align <= 1;
    // Turns an alignment of -1, 0 or 1 into 0, 0.5 or 1 of the free room. In a horizontal area 800
    // wide, a banner shown 300 wide at alignment 0 gets x = 150 + 0.5 * 500 = 400, as x marks its
    // middle. Any other alignment leaves that coordinate as it was.
    const double shareOfSlack = (align + 1.0) / 2;
    if (placement.type == BannerPlacement::kVertical) {
        setScale(placement.container.width / kWidth);
        setX(area.width / 2);
        if (known) setY(shareOfSlack * (area.height - kHeight * scaleY()));
    } else {
        setScale(kOverhang * placement.container.height / kHeight);
        setY(0);
        const double shown = kWidth * scaleX();
        if (known) setX(shown / 2 + shareOfSlack * (area.width - shown));
    }
}

void Carousel::begin(Tiles tiles) {
    icons_ = std::move(tiles);
    // Forgetting the keys lets the same game be reported again after a new start.
    bannerAlreadySendedImpressions_.clear();
    pauseLeft_ = runTime_ = 0;
    iconInxNow_ = 0;
    showNextBannerIcon(0);
}

void Carousel::clear() {
    for (const auto& tile : icons_) tile->removeFromParent();
    icons_.clear();
    bee.stop();
    fx.stop();
}

void Carousel::showNextBannerIcon(int add, bool shine) {
    if (icons_.empty()) return;
    if (add == 0) {
        bee.gotoAndPlay(1);
        fx.gotoAndPlay(1);
    }
    const int count = static_cast<int>(icons_.size());
    // Adding count keeps a step back from going negative: from 0 of 3 games, (0 - 1 + 3) % 3 gives
    // 2.
    iconInxNow_ = (iconInxNow_ + add + count) % count;
    const BannerGame& game = icons_[iconInxNow_]->game();

    LocVORKELT::INS().writeInArea(txt, toUpperCase(game.name), 1, kTitleSize);
    // The insertion succeeds only for a key not yet in the set, so coming round to a game again
    // sends no second impression.
    if (bannerAlreadySendedImpressions_.insert(game.impressionKey()).second) {
        reports_.impressionBannerV2(game);
    }
    showTileOf(game);
    if (shine) osv.gotoAndPlay(1);
}

void Carousel::stepByHand(int add) {
    showNextBannerIcon(add);
    pauseLeft_ = kPauseSeconds;
}

void Carousel::runClock() {
    if (!application().isActive() || !visible() || !onStage()) return;
    constexpr double kTickSeconds = 1 / (kFrameRate + 0.001);
    // The pause holds the clock without resetting it. After 3 seconds of running, a press on an
    // arrow adds a 5 second wait, and the remaining 2 seconds follow before the next step.
    if (pauseLeft_ > 0) {
        pauseLeft_ -= kTickSeconds;
        return;
    }
    runTime_ += kTickSeconds;
    if (runTime_ < kStepSeconds) return;
    runTime_ = 0;
    showNextBannerIcon(1);
}

void Carousel::showTileOf(const BannerGame& game) {
    std::shared_ptr<Frame1> match;
    // All candidate tiles leave the stage before one is put back, so no more than one shows.
    // Counting down means that the earliest tile wins if two games share both ids.
    for (std::size_t k = std::min(icons_.size(), kBannerIcons); k-- > 0;) {
        icons_[k]->removeFromParent();
        const BannerGame& own = icons_[k]->game();
        if (own.campaign_id == game.campaign_id && own.game_id == game.game_id) match = icons_[k];
    }
    if (!match) return;
    match->setName("tile");
    match->fill({0, 0, kIconSide, kIconSide});
    // The shine stays on top.
    icoCont.addChildAt(match, icoCont.children().size() - 1);
}

}  // namespace qf
