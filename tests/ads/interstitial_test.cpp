/*
 * Plays interstitials from the request to a clear stage and compares the wrapper's events, the
 * loading clip and the requests sent. showInterstitialAd puts up the clip, and the ad or its
 * failure follows when the clip has run out, which is what runTransition waits for. takeEvents
 * empties the list, so an expectation covers just what happened since the call before it.
 */
#include "ad_test.h"
#include "runtime/core/dispatch.h"
#include "runtime/text/text_field.h"

namespace qf {
namespace {

class InterstitialTest : public AdTest {
protected:
    void runTransition() {
        adMob->showInterstitialAd();
        // The progress bar stands at 0.5 after 45 ticks, so the clip takes 90, and one more tick
        // lets its end take effect.
        drive->waitTicks(91);
    }

    bool loadingIsUp() const { return drive->find("stage.loadingMessageAd") != nullptr; }
    static bool stageIsClear() { return stage().children().size() == 1; }
};

TEST_F(InterstitialTest, ShowsAfterTheLoadingClipAndThenUncoversTheGame) {
    launchAds();
    settleAds();
    adMob->showInterstitialAd();
    drive->waitTicks(45);
    EXPECT_EQ(drive->get<TextField>("stage.loadingMessageAd.loading").text().substr(0, 7),
              "LOADING");
    // Even a corner far from the clip must not reach the bare stage, so the game gets no presses
    // while the clip is up.
    EXPECT_NE(stage().hitTest({20, 20}).target, &stage());

    application().setFocused(false);
    drive->wait(5000);
    // Five seconds in the background leave the bar at half: the clip stands still without focus
    // and goes on afterwards.
    EXPECT_DOUBLE_EQ(drive->get("stage.loadingMessageAd.progress_bar.bar").scaleX(), 0.5);
    application().setFocused(true);
    drive->waitTicks(46);
    EXPECT_EQ(takeEvents(), (Events{"FAILED_LOAD", "TIMER_ENDED"})) << "too soon after coming back";
    drive->wait(7000);
    EXPECT_TRUE(stageIsClear());

    runTransition();
    EXPECT_TRUE(host.preloaderActive);
    drive->tap("stage.sampleAd.close");
    EXPECT_EQ(takeEvents(), (Events{"SCREEN_PRESENTED", "SCREEN_DISMISSED"}));
    // Settling sent two requests, one for each format. The third replaces the interstitial just
    // used.
    EXPECT_EQ(network().requests.size(), 3U) << "the next one is preloaded";
    drive->wait(1100);
    // Uncovering has two stages: the loading clip is gone after 1100 ms while the picture is still
    // blank, and the cover itself has left a second later.
    EXPECT_FALSE(loadingIsUp());
    EXPECT_EQ(drive->screenshot().pixel(640, 384), 0U);
    drive->wait(1000);
    EXPECT_TRUE(stageIsClear());
    drive->wait(2000);
    EXPECT_TRUE(logged("[AdMob] transitionRec doesnt exist"));
    EXPECT_THAT(droppedFailures(), testing::IsEmpty());
}

TEST_F(InterstitialTest, ARunShowsEightAtMost) {
    launchAds();
    settleAds();
    for (int shown = 0; shown < 8; ++shown) {
        // Emptied before each showing, so that after the loop the list holds the events of the
        // eighth alone.
        takeEvents();
        runTransition();
        ASSERT_TRUE(drive->find("stage.sampleAd")) << shown;
        // Left alone, the sample closes itself.
        drive->wait(10'000);
    }
    EXPECT_EQ(takeEvents(), (Events{"SCREEN_PRESENTED", "SCREEN_DISMISSED", "FAILED_LOAD"}));
    runTransition();
    // The ninth attempt still runs the clip to its end, but no ad is presented.
    EXPECT_EQ(takeEvents(), (Events{"FAILED_LOAD", "TIMER_ENDED"}));
}

TEST_F(InterstitialTest, EveryFailureIsReportedOnceAndLeavesTheStageClear) {
    struct Case {
        const char* name;
        void (*spoil)();
        Events expected;
    };
    // What a clip reports when it runs out with no ad ready. The last two rows expect FAILED_LOAD
    // without TIMER_ENDED.
    const Events timedOut{"FAILED_LOAD", "TIMER_ENDED"};
    for (const Case& row : {
             Case{"never initialised", [] { network().initialising = Conduct::Silent; }, timedOut},
             Case{"never loaded", [] { network().loading = Conduct::Silent; }, timedOut},
             Case{"load refused", [] { network().loading = Conduct::Fails; }, timedOut},
             Case{"show fails", [] { network().showing = Conduct::Fails; }, {"FAILED_LOAD"}},
             Case{"unsupported", [] { network().formats.clear(); }, {"FAILED_LOAD"}},
         }) {
        SCOPED_TRACE(row.name);
        launchAds();
        // The network has to be spoilt between launch and settling, because settling is what
        // initialises it and sends the loads.
        row.spoil();
        settleAds();
        // Just a refused load is reported before anything is shown, and as one event. Taking it
        // here keeps it out of the row's expected list.
        EXPECT_EQ(takeEvents().size(), network().loading == Conduct::Fails ? 1U : 0U);
        runTransition();
        drive->wait(1100);
        EXPECT_EQ(takeEvents(), row.expected);
        EXPECT_TRUE(stageIsClear());
        EXPECT_THAT(droppedFailures(), testing::IsEmpty());
    }
}

TEST_F(InterstitialTest, AFailureInsideTheTransitionEndsTheWait) {
    launchAds();
    settleAds();
    adMob->showInterstitialAd();
    // Taking the bar out of the running clip makes the transition itself fail. The wait must then
    // end as a timeout does, without leaving the clip behind.
    drive->get("stage.loadingMessageAd.progress_bar").removeFromParent();
    drive->wait(1100);
    EXPECT_EQ(takeEvents(), (Events{"FAILED_LOAD", "TIMER_ENDED"}));
    EXPECT_TRUE(stageIsClear());
}

TEST_F(InterstitialTest, TheBannerViewFollowsItsSwitchUntilAnInterstitialDestroysIt) {
    launchAds();
    settleAds();
    adMob->setVisibility(true);
    EXPECT_TRUE(network().bannerVisible);
    adMob->showInterstitialAd();
    // The same call that showed the banner before has no effect once an interstitial has been
    // asked for.
    adMob->setVisibility(true);
    EXPECT_FALSE(network().bannerVisible);
}

}  // namespace
}  // namespace qf
