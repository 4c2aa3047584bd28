/*
 * Ties the button to the rating controller, which opens the prompt on a click and hides the button
 * through its events.
 */
#include "game/rating/rate_us_btn.h"

namespace qf {

RateUsBtn::RateUsBtn(const Rect& box, RateBoxExample* rateBox)
    : IconButton(box, ui::kWhite, "star") {
    if (!rateBox) return;
    rateBox->addEventListener(RateBoxExample::DID_RATE, {this, &RateUsBtn::hide});
    rateBox->addEventListener(RateBoxExample::REVIEW_LIMIT_REACHED, {this, &RateUsBtn::hide});
    // A past session may have settled this already.
    if (rateBox->didRateCurrentVersion() || rateBox->isRatingControllerLimitReached()) hide();
    addEventListener(MouseEvent::CLICK, {rateBox, &RateBoxExample::showRatingDialog});
}

}  // namespace qf
