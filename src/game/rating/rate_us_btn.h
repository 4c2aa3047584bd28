#pragma once

#include "game/rating/rate_box.h"
#include "ui/widgets.h"

namespace qf {

/// Opens the rating prompt, and hides once there is nothing more to ask.
class RateUsBtn : public ui::IconButton {
public:
    /// Without a controller the button stays and does nothing.
    RateUsBtn(const Rect& box, RateBoxExample* rateBox);

private:
    void hide() { setVisible(false); }
};

}  // namespace qf
