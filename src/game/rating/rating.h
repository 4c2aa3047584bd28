#pragma once

#include <optional>

#include "game/rating/rate_box.h"

namespace qf {

/// When the game asks for a rating by itself: at the menu, and after a long stay in the editor.
class Rating : public Tracked {
public:
    /// Makes the controller. A game without ads never calls this and asks for no rating.
    void start();
    /// Null before `start`.
    RateBoxExample* rateBox() { return rateBox_ ? &*rateBox_ : nullptr; }

    void enterMenu(DisplayObject& rateUsButton);
    /// Each face page starts the wait afresh, and the show button ends it.
    void restartTimer();
    void stopTimer() { myTimerRateUs_.stop(); }

private:
    std::optional<RateBoxExample> rateBox_;
    Timer myTimerRateUs_;
};

}  // namespace qf
