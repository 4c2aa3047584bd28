/*
 * Turns scroll distances into a list position and the index of the pool's first game. Each move is
 * cut into steps of at most one row; y_ and shiftY_ take every step together, and when shiftY_
 * passes kShift either way, the pool moves by two rows or the list stops at its end.
 */
#include "sdk/more_games/list_window.h"

#include <algorithm>
#include <cmath>

namespace qf {
namespace {

constexpr int BTN_H = ListWindow::BTN_H;
constexpr int BTN_BORDER_OFFSET = 75;
constexpr int VISIBLE_BUTTONS_ON_SCREEN = 8;
constexpr int kRowsPerShift = 2;
constexpr int kShift = kRowsPerShift * BTN_H;

/// Where the list stands when its last row touches the bottom of the panel.
int bottomY(int count) {
    return BTN_BORDER_OFFSET - BTN_H * (count - ListWindow::kPoolSize + kRowsPerShift);
}

}  // namespace

void ListWindow::scroll(double distance, int count) {
    if (std::abs(distance) < 1) return;
    // No single move may be longer than the pool can follow.
    const int sign = distance < 0 ? -1 : 1;
    const int length = static_cast<int>(std::abs(distance));
    // A distance of 300 becomes steps of 128, 128 and 44, so each step moves the pool once at
    // most.
    for (int row = 0; row < length / BTN_H; ++row) moveStep(sign * BTN_H, count);
    moveStep(sign * (length % BTN_H), count);
}

bool ListWindow::hasMoreAbove(int count) const {
    return count > VISIBLE_BUTTONS_ON_SCREEN && y_ < kTopY;
}

bool ListWindow::hasMoreBelow(int count) const {
    // For 20 games bottomY is -1333, and the arrow is gone from -1254 downwards, shortly before
    // the end.
    const int nearBottom = static_cast<int>(bottomY(count) - BTN_BORDER_OFFSET + 1.2 * BTN_H);
    return count > VISIBLE_BUTTONS_ON_SCREEN && y_ > nearBottom;
}

void ListWindow::moveStep(int distance, int count) {
    y_ -= distance;
    shiftY_ -= distance;
    // Nine games stop at y_ 75 with shiftY_ -53. For six or fewer the limit lies above kShift, so
    // the check for the top below puts them back to kTopY and they stay put.
    if (const int lowest = bottomY(count) - BTN_H; count <= kPoolSize && shiftY_ < lowest) {
        shiftY_ = lowest;
        y_ = bottomY(count);
    }
    if (shiftY_ < -kShift) {
        shiftTop2Bot(count);
        shiftY_ += kShift;
    }
    if (shiftY_ > kShift) {
        shiftBot2Top();
        shiftY_ -= kShift;
    }
}

void ListWindow::shiftTop2Bot(int count) {
    if (glbTop_ + kPoolSize < count) {
        glbTop_ += kRowsPerShift;
        return;
    }
    // The caller adds kShift, which leaves shiftY_ right at the limit, so the next step down ends
    // here again.
    shiftY_ = -2 * kShift;
    y_ = std::max(y_, bottomY(count));
}

void ListWindow::shiftBot2Top() {
    if (glbTop_ > 0) {
        glbTop_ -= kRowsPerShift;
        return;
    }
    shiftY_ = 2 * kShift;
    y_ = kTopY;
}

}  // namespace qf
