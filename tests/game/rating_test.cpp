/*
 * Checks when the game asks for a rating and in which form: the in-app review, the classic dialog
 * or nothing. Some tests drive a RateBoxExample directly, with the installer set on the
 * StageRater, while others play through launches, days and minutes in the editor. Counts and dates
 * outlast a restart, so calling startWithAds again within a test stands for the next launch.
 */
#include "device/stage_rater.h"
#include "game/rating/rate_us_btn.h"
#include "runtime/core/components.h"
#include "runtime/core/dispatch.h"
#include "runtime/text/text_field.h"
#include "support/result_test.h"

namespace qf {
namespace {

class Ratings : public ResultTest {
protected:
    /// The game asks for ratings only where it has ads.
    void startWithAds(const std::string& device = "desktop") {
        startAtMenu({"--set", "ads=on", "--set", "sdk_url=" + kDeadServer, "--device", device});
    }

    void enterEditor() {
        drive->tap("play_btn");
        // Popups can cover the choice on the way in, so they are closed as they appear until a
        // figure can be tapped.
        waitUntil([this] {
            if (drive->canTap("stage.close")) drive->tap("stage.close");
            return drive->canTap("char2");
        });
        choose(Figure::Boy);
    }

    bool asked() const { return drive->find("stage.ratePrompt") != nullptr; }
};

TEST_F(Ratings, EachStoreHasItsShareOfInAppReviews) {
    struct Case {
        InstallerStore installer;
        /// Of five requests: r for a review, c for the classic dialog; capitals once at the limit.
        std::string expected;
    };
    using enum InstallerStore;
    startAtMenu();
    auto& rater = *findComponent<StageRater>();
    rater.inAppReview = true;
    // For AppStore, "rrrRC" means four reviews, the fourth of which uses up the limit, then the
    // classic dialog. GooglePlay reports the limit from its first request and still gives a second
    // review. The strings differ, so they also serve as version names.
    for (const Case& each : {Case{AppStore, "rrrRC"}, Case{GooglePlay, "RRCCC"},
                             Case{Unknown, "rrccc"}, Case{Amazon, "ccccc"}}) {
        rater.installer = each.installer;
        // Each version counts afresh.
        findComponent<ApplicationDescriptor>()->version = each.expected;
        RateBoxExample box;
        auto& button = stage().add<RateUsBtn>("rate", Rect{0, 0, 80, 80}, &box);
        std::string seen;
        while (seen.size() < 5) {
            box.showRatingDialog();
            // Read after the request, so the letter shows the limit as that request left it: the
            // bool picks the second letter once the limit is reached.
            seen += (asked() ? "cC" : "rR")[box.isRatingControllerLimitReached()];
            drive->tap(asked() ? "stage.ratePrompt.later" : "stage.reviewSheet.star5");
        }
        EXPECT_EQ(seen, each.expected);
        EXPECT_EQ(button.visible(), each.installer != AppStore);
        // A button made now follows the present limit, whereas the older one may not: after the
        // GooglePlay case the old button is still visible and a new one is hidden.
        EXPECT_EQ(RateUsBtn({0, 0, 80, 80}, &box).visible(), !box.isRatingControllerLimitReached());
    }
}

TEST_F(Ratings, AReviewHoldsThePausePanelBackForTenSecondsFromTheFirstRequest) {
    startWithAds("android");
    game().rating.rateBox()->showRatingDialog();
    drive->wait(6000);
    game().rating.rateBox()->showRatingDialog();
    // 9900 ms after the first request the hold still stands, and 200 ms later it is over. Counting
    // from the second request would have kept it until 16000 ms.
    drive->wait(3900);
    EXPECT_TRUE(game().preloaderActive);
    drive->wait(200);
    EXPECT_FALSE(game().preloaderActive);
}

TEST_F(Ratings, TheMenuAsksAfterTwoLaunchesAndThenOnceADayUntilThePlayerRates) {
    // An hour more than a day, so the daily pause has surely run out.
    constexpr std::int64_t kDayMs = 25 * 3600 * 1000;
    world.system.language = "de";
    startWithAds();
    EXPECT_FALSE(asked());
    EXPECT_FALSE(drive->get("rateus_btn").visible());

    startWithAds();
    EXPECT_THAT(drive->get<TextField>("stage.ratePrompt.title").text(),
                testing::HasSubstr("ewerte"));
    drive->tap("stage.ratePrompt.later");
    // The third launch falls on the same day as the prompt just put off, so it stays quiet.
    startWithAds();
    EXPECT_FALSE(asked());

    world.startTimeMs += kDayMs;
    startWithAds();
    drive->tap("stage.ratePrompt.rate");
    world.startTimeMs += kDayMs;
    startWithAds();
    EXPECT_FALSE(asked());
}

TEST_F(Ratings, FourMinutesInTheEditorBringThePromptUnlessTheResultIsShown) {
    startWithAds();
    enterEditor();
    show();
    drive->wait(240'000);
    EXPECT_FALSE(asked());

    drive->tap("btn_mc.back_btn");
    // Time on the result must not leave a prompt due on the way back: nothing comes after 239 s in
    // the editor, but it does by 241 s.
    drive->wait(239'000);
    EXPECT_FALSE(asked());
    drive->wait(2000);
    drive->tap("stage.ratePrompt.later");

    show();
    // The button asks at once, without waiting for the minutes to add up, and goes away after the
    // player has rated.
    drive->tap("rateus_btn");
    drive->tap("stage.ratePrompt.rate");
    EXPECT_FALSE(drive->get("rateus_btn").visible());
}

TEST_F(Ratings, WithoutTheExtensionTheButtonStaysAndDoesNothing) {
    launch();
    // Removed before the box is made, so the box and its button have to work with no rater to
    // call.
    components().remove(AppRater::kComponentName);
    RateBoxExample box;
    stage().add<RateUsBtn>("rate", Rect{0, 0, 80, 80}, &box);
    drive->tap("stage.rate");
    box.incrementEventCounter();
    EXPECT_FALSE(box.areRatingConditionsMet());
    EXPECT_EQ(stage().children().size(), 1U);
    EXPECT_THAT(droppedFailures(), testing::IsEmpty());
}

}  // namespace
}  // namespace qf
