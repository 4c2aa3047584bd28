/*
 * Works out one scroll distance per tick from the pointer, a held arrow or the glide left over
 * from before.
 */
#include "sdk/more_games/scroll_speed.h"

#include <cmath>
#include <utility>

namespace qf {
namespace {

constexpr int BTN_SCROLL_SPD = 36;
constexpr double kGlide = 0.9;
/// A finger that moves no further than this in a tick is still tapping.
constexpr double kTapSlack = 3;

}  // namespace

// A repeated press is ignored, so the starting point of a running drag is kept.
void ScrollSpeed::press(int pointerY) {
    if (std::exchange(press_, true)) return;
    mYLast_ = pointerY;
    speedYMax_ = 0;
}

void ScrollSpeed::holdArrow(int direction) {
    scrollSpeedEnterFrame_ = direction * BTN_SCROLL_SPD;
}

// Leaves the speeds and `pressLast_` alone, because the next `advance` needs them for the fling.
void ScrollSpeed::release() {
    scrollSpeedEnterFrame_ = 0;
    press_ = scrolling_ = false;
}

void ScrollSpeed::halt() {
    *this = {};
}

double ScrollSpeed::advance(int pointerY) {
    if (scrollSpeedEnterFrame_ != 0) speedY_ = scrollSpeedEnterFrame_;
    if (press_) {
        // A finger that moves up from 300 to 290 gives 10.
        speedY_ = std::exchange(mYLast_, pointerY) - pointerY;
        if (std::abs(speedY_) > std::abs(speedYMax_)) speedYMax_ = speedY_;
        if (std::abs(speedY_) > kTapSlack) scrolling_ = true;
    } else {
        // The first tick after a drag takes the peak, and later ones lose a tenth each. A held
        // arrow passes here too and moves 36 * 0.9 = 32.4.
        speedY_ = pressLast_ ? speedYMax_ : speedY_ * kGlide;
    }
    pressLast_ = press_;
    // Old peaks fade: after ticks of 40 and then 10, a release flings with 10, and not with 40.
    speedYMax_ /= 2;
    return speedY_;
}

}  // namespace qf
