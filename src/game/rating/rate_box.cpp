/*
 * Decides between the store's in-app review and the classic dialog, and remembers how often the
 * review was requested. The constructor binds the rating extension, its conditions and the store;
 * after that, two listeners pass application activations on to the extension and record the
 * player's choice to rate. The request counter and the rated flag lie in the store, so they
 * outlast a session, and the limit checks read them from there. `rater_` guards the public
 * methods, because the store is opened only if the extension was found.
 */
#include "game/rating/rate_box.h"

#include "localization/game_texts.h"
#include "privacy/boot_up.h"
#include "runtime/core/application.h"
#include "runtime/core/dispatch.h"
#include "runtime/text/unicode.h"

namespace qf {
namespace {

constexpr std::string_view kCounterKey = "reviewControllerCounter";
constexpr std::string_view kDidRateKey = "didRate";
/// The review does not report its end, so it is taken to cover the game for this long.
constexpr double kReviewMs = 10'000;

constexpr RatingConditions kConditions{.launchesUntilPrompt = 2,
                                       .significantEventsUntilPrompt = 1,
                                       .daysUntilPrompt = -1,
                                       .daysBeforeReminding = 1};

struct StoreRules {
    AppRater::Implementation implementation;
    int mostReviews;
    /// After this many reviews the game stops offering a rating.
    std::optional<int> limit;
};

// `mostReviews` decides when the classic dialog takes over, while `limit` decides when the game
// stops offering. On Google Play one request already meets the limit of 1, though a direct call
// could still request a second review. An unknown installer gets two reviews and then the dialog
// without end; Amazon and the others get the dialog from the start.
StoreRules rulesOf(InstallerStore installer) {
    using enum AppRater::Implementation;
    switch (installer) {
        case InstallerStore::AppStore:
            return {Ios, RateBoxExample::LIMIT_INAPP_REVIEW_IOS,
                    RateBoxExample::LIMIT_INAPP_REVIEW_IOS};
        case InstallerStore::GooglePlay:
            return {Android, RateBoxExample::LIMIT_INAPP_REVIEW_GOOGLE, 1};
        case InstallerStore::Unknown:
            return {Ios, RateBoxExample::LIMIT_INAPP_REVIEW_GOOGLE, std::nullopt};
        case InstallerStore::Amazon:
        case InstallerStore::Other:
            break;
    }
    return {Android, 0, std::nullopt};
}

void log(const std::string& line) {
    debugLog("[RateBox] " + line);
}

// The fallback serves for a missing table, a missing key and an empty text alike. The empty check
// has to come before `front`, which needs at least one code point. The capital replaces a whole
// code point rather than a byte: for a text that begins with a two-byte "é", `substr(2)` supplies
// the rest.
std::string textOf(std::string_view key, std::string fallback) {
    const auto* table = findComponent<LocalizationGAMETITLE>();
    const std::string text = table ? table->getTxt(key).value_or("") : "";
    if (text.empty()) return fallback;
    const std::string_view first = codePoints(text).front();
    return toUpperCase(first) + text.substr(first.size());
}

// With the version in the name, an update opens a new store, so the request count and the rated
// flag start again.
std::string storeName() {
    const auto* descriptor = findComponent<ApplicationDescriptor>();
    return descriptor ? descriptor->id + "_" + descriptor->version : "none_";
}

}  // namespace

RateBoxExample::RateBoxExample(const std::string& applicationId)
    : rater_(findComponent<AppRater>()) {
    // Leaving here keeps `store_` null, so no method may touch the store before it has checked
    // `rater_`.
    if (!rater_) {
        log("rating is not supported");
        return;
    }
    using Keys = LocalizationGAMETITLE;
    texts_ = {
        textOf(Keys::IDS_TR_RATE_US, "RATE US"),
        textOf(Keys::IDS_TR_RATE_AND_COMMENT, "Rate and/or Comment this game if you like it!"),
        textOf(Keys::IDS_TR_RATE_NOW, "Rate Now"), textOf(Keys::IDS_TR_NOT_NOW, "Not Now"),
        textOf(Keys::IDS_TR_DO_NOT_ASK_AGAIN, "Don't ask again")};
    rater_->setApplicationId(applicationId, rulesOf(rater_->installerStore()).implementation);
    rater_->setConditions(kConditions);
    rater_->addEventListener(AppRater::SELECTED_RATE, {this, &RateBoxExample::onSelectedRate});
    application().addEventListener(Application::ACTIVATE, {this, &RateBoxExample::onActivate});

    store_ = &openStore(storeName());
    // Written only when absent, so that a restart keeps the count of earlier sessions.
    if (!store_->has(kCounterKey)) store_->setInteger(kCounterKey, 0);
    log("ready, after " + std::to_string(reviewsRequested()) + " in-app reviews");
}

bool RateBoxExample::areRatingConditionsMet() const {
    return rater_ && rater_->hasMetConditions();
}

void RateBoxExample::incrementEventCounter() {
    if (!rater_) return;
    log("significant event");
    rater_->userDidSignificantEvent();
}

void RateBoxExample::showRatingDialog() {
    if (!rater_) return;
    if (rater_->supportsInAppReview() &&
        reviewsRequested() < rulesOf(rater_->installerStore()).mostReviews) {
        requestReview();
    } else {
        log("showing the classic dialog");
        rater_->showRateDialog(texts_);
    }
}

bool RateBoxExample::isRatingControllerLimitReached() const {
    if (!rater_) return false;
    const auto limit = rulesOf(rater_->installerStore()).limit;
    // Without a limit the answer is false, however many reviews were requested.
    return limit && reviewsRequested() >= *limit;
}

bool RateBoxExample::didRateCurrentVersion() const {
    return rater_ && store_->flag(kDidRateKey);
}

int RateBoxExample::reviewsRequested() const {
    return store_->integer(kCounterKey);
}

void RateBoxExample::requestReview() {
    log("requesting the in-app review");
    // The flag goes up before the request and is lowered by the timer alone, since no event marks
    // the end of the review.
    BootUp::instance().host().setPreloaderActive(true);
    // A second request does not prolong the first one's wait.
    if (!reviewTimer_.running()) {
        const auto uncover = [] { BootUp::instance().host().setPreloaderActive(false); };
        reviewTimer_.startOnce(kReviewMs, {this, uncover});
    }
    rater_->requestReview();
    // This counts requests, not reviews that the player finished.
    store_->setInteger(kCounterKey, reviewsRequested() + 1);
    if (reviewsRequested() >= LIMIT_INAPP_REVIEW_IOS) dispatchEvent(REVIEW_LIMIT_REACHED);
    store_->flush();
}

void RateBoxExample::onActivate() {
    if (!rater_) return;
    log("launch");
    rater_->applicationLaunched();
}

void RateBoxExample::onSelectedRate() {
    log("the player chose to rate");
    // Listeners run before the flag is stored, so one that asks `didRateCurrentVersion` from
    // inside this event does not yet see the new value.
    dispatchEvent(DID_RATE);
    store_->setInteger(kDidRateKey, 1);
    store_->flush();
}

}  // namespace qf
