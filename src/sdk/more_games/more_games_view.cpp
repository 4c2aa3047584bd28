/*
 * Shows an endless-looking list with eleven reused rows. Presses reach the rows or arrows first
 * and then the stage, where they start or end a drag; on each tick upd asks speed_ for a distance,
 * moves window_ by it and redraws the rows that got another game. Changes in the catalog come in
 * through redraw, which refills the whole pool.
 */
#include "sdk/more_games/more_games_view.h"

#include <algorithm>

#include "localization/sdk_texts.h"
#include "runtime/core/strings.h"
#include "runtime/display/stage.h"
#include "runtime/time/scheduler.h"
#include "sdk/sdk_events.h"

namespace qf {
namespace {

constexpr int kPoolSize = ListWindow::kPoolSize;

int pointerY() {
    // A pointer that is dragged out of the window can be reported anywhere.
    constexpr double kFarthest = 10 * kStageHeight;
    return toInt32(std::clamp(stage().pointer().y, -kFarthest, kFarthest));
}

}  // namespace

MoreGamesView::MoreGamesView(const GameCatalog& catalog, Bound<const GameInfo&> onClick)
    : catalog_(catalog), onClick_(std::move(onClick)) {
    skin_->cont.setY(window_.y());
    for (int index = 0; index < kPoolSize; ++index) addRow(index);
    redraw();

    skin_->btnUp.addEventListener(MouseEvent::MOUSE_DOWN,
                                  {this, [this](Event& press) { hndArrow(press, -1); }});
    skin_->btnDown.addEventListener(MouseEvent::MOUSE_DOWN,
                                    {this, [this](Event& press) { hndArrow(press, 1); }});
    skin_->btnClose.addEventListener(MouseEvent::MOUSE_UP, {this, &MoreGamesView::hide});
    // These listeners stay on the stage while the panel is hidden, so mDown and mUp also hear
    // presses meant for the game.
    stage().addEventListener(MouseEvent::MOUSE_DOWN, {this, &MoreGamesView::mDown});
    stage().addEventListener(MouseEvent::MOUSE_UP, {this, &MoreGamesView::mUp});
    addTick({this, &MoreGamesView::upd});
}

void MoreGamesView::show() {
    LocVORKELT::INS().loadCookiesOrUseOSlangOrSetDefault();
    // The house advert may have hidden the panel just before it was closed.
    stage().adopt("moreGames", skin_).setVisible(true);
    // Presses heard while the panel was hidden must not set the list moving as it opens.
    speed_.halt();
    updBtnUpDown();
}

bool MoreGamesView::hide() {
    if (!skin_->onStage()) return false;
    // Sent only if the panel was up, and while it is still on the stage.
    SdkEvents::DISPACHER().dispatchEvent(SdkEvents::MOREAPPS_DISMISSED);
    skin_->removeFromParent();
    return true;
}

void MoreGamesView::redraw() {
    // Indexes past the end of the catalog give null, which is how surplus rows learn that they
    // have no game.
    for (int row = 0; row < kPoolSize; ++row) drawRow(window_.glbTop() + row);
}

void MoreGamesView::addRow(int index) {
    auto& row = skin_->cont.add<McMoreGamesAppBtn>("row" + std::to_string(index));
    // Only notes the row; the press goes on to the stage, where mDown starts the drag.
    row.addEventListener(MouseEvent::MOUSE_DOWN, {this, [this, &row] { objHit_ = &row; }});
    row.addEventListener(MouseEvent::MOUSE_UP,
                         {this, [this, &row](Event& release) { hndBtnGames(row, release); }});
    pool_.push_back(&row);
}

void MoreGamesView::upd() {
    if (!skin_->onStage()) return;
    updBtnUpDown();
    updLoadingCircleAnimation();

    // Kept to find the rows that changed. When the top goes from 0 to 2, the pool covers games 2
    // to 12, and only 11 and 12 are redrawn.
    const int formerTop = window_.glbTop();
    window_.scroll(speed_.advance(pointerY()), catalog_.size());
    skin_->cont.setY(window_.y());
    for (int index = window_.glbTop(); index < window_.glbTop() + kPoolSize; ++index) {
        if (index < formerTop || index >= formerTop + kPoolSize) drawRow(index);
    }
}

void MoreGamesView::updBtnUpDown() {
    skin_->btnUp.setVisible(window_.hasMoreAbove(catalog_.size()));
    skin_->btnDown.setVisible(window_.hasMoreBelow(catalog_.size()));
}

void MoreGamesView::updLoadingCircleAnimation() {
    // Counts from 1 to kCircleFrames and then starts at 1 again.
    loadingCircleFrm_ = loadingCircleFrm_ % McMoreGamesAppBtn::kCircleFrames + 1;
    for (McMoreGamesAppBtn* row : pool_) row->showCircleFrame(loadingCircleFrm_);
}

void MoreGamesView::drawRow(int index) {
    // Game 12 lands in row 1 and takes the place of game 1. The index is never negative, because
    // the window's top stops at 0.
    McMoreGamesAppBtn& row = *pool_[index % kPoolSize];
    row.setY(index * ListWindow::BTN_H);
    row.redrawGameBtn(catalog_.getGameInfo(index));
}

void MoreGamesView::hndArrow(Event& press, int direction) {
    speed_.holdArrow(direction);
    // Otherwise the stage would take the same press as the start of a drag.
    press.stopPropagation();
}

void MoreGamesView::hndBtnGames(McMoreGamesAppBtn& row, Event& release) {
    // A tap has to end on the row where it began, with the list at rest and a game in the row. Any
    // other release goes on to the stage, where mUp clears it up.
    if (&row != objHit_ || speed_.scrolling() || !row.game()) return;
    onClick_(*row.game());
    // Called by hand, because the release is stopped below and does not get to the stage's own
    // listener.
    mUp();
    release.stopPropagation();
}

void MoreGamesView::mDown() {
    speed_.press(pointerY());
}

void MoreGamesView::mUp() {
    speed_.release();
    // Forgets the row, so that a later release without a press on it does not count as a tap.
    objHit_ = nullptr;
}

}  // namespace qf
