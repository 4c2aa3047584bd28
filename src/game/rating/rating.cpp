/*
 * Owns the rating controller and sets off its prompts, from the menu and from a timer that runs in
 * the editor.
 */
#include "game/rating/rating.h"

#include "runtime/core/application.h"
#include "runtime/core/settings.h"
#include "runtime/core/strings.h"
#include "runtime/display/display_object.h"

namespace qf {
namespace {

constexpr double kEditorStayMs = 240'000;

}  // namespace

void Rating::start() {
    const bool android = contains(application().system.manufacturer, "Android");
    // Only the other platforms take the identifier from the settings.
    rateBox_.emplace(android ? std::string() : setting("store_id"));
}

void Rating::enterMenu(DisplayObject& rateUsButton) {
    if (!rateBox_) return;
    // The conditions are tested before this visit is counted, so the visit can only help a later
    // one to prompt.
    if (rateBox_->areRatingConditionsMet() && !rateBox_->didRateCurrentVersion()) {
        rateBox_->showRatingDialog();
    }
    rateBox_->incrementEventCounter();
    rateUsButton.setVisible(false);
}

void Rating::restartTimer() {
    if (!rateBox_ || rateBox_->isRatingControllerLimitReached()) return;
    myTimerRateUs_.startOnce(kEditorStayMs, {rateBox(), &RateBoxExample::showRatingDialog});
}

}  // namespace qf
