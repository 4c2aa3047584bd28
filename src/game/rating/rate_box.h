#pragma once

#include "device/app_rater.h"
#include "runtime/io/store.h"
#include "runtime/time/scheduler.h"

namespace qf {

/// The rating controller. It asks through the store's in-app review a few times and through the
/// classic dialog after that. Without the rating extension it does nothing and answers false.
class RateBoxExample : public EventDispatcher {
public:
    static constexpr std::string_view DID_RATE = "didRate";
    static constexpr std::string_view REVIEW_LIMIT_REACHED = "reviewLimitReached";

    static constexpr int LIMIT_INAPP_REVIEW_GOOGLE = 2;
    static constexpr int LIMIT_INAPP_REVIEW_IOS = 4;

    /// Without an identifier the extension finds the application's own.
    explicit RateBoxExample(const std::string& applicationId = {});

    bool areRatingConditionsMet() const;
    void incrementEventCounter();
    void showRatingDialog();
    bool isRatingControllerLimitReached() const;
    bool didRateCurrentVersion() const;

private:
    int reviewsRequested() const;
    void requestReview();
    void onActivate();
    void onSelectedRate();

    Weak<AppRater> rater_;
    /// One for each version of the game. Null without the extension.
    Store* store_ = nullptr;
    RatingTexts texts_;
    Timer reviewTimer_;
};

}  // namespace qf
