#pragma once

namespace qf {

/// Turns drags and held arrows into a distance for each tick, which glides to a stop afterwards.
class ScrollSpeed {
public:
    void press(int pointerY);
    /// -1 scrolls towards the first game and 1 towards the last, until the release.
    void holdArrow(int direction);
    void release();
    void halt();

    /// Whether the press has become a drag.
    bool scrolling() const { return scrolling_; }

    /// Called once a tick. A positive distance goes towards the later games.
    double advance(int pointerY);

private:
    double speedY_ = 0;
    /// The fastest recent movement, which a release flings the list with.
    double speedYMax_ = 0;
    int scrollSpeedEnterFrame_ = 0;
    int mYLast_ = 0;
    bool press_ = false;
    bool pressLast_ = false;
    bool scrolling_ = false;
};

}  // namespace qf
