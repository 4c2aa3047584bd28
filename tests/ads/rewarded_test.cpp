/*
 * Shows rewarded videos and checks which events come and whether didReceiveReward speaks of the
 * latest attempt. The two helpers are the possible endings: watchVideo collects the reward,
 * expectOnly demands a single event and no reward. Both empty the event list, so they can be
 * chained within one run.
 */
#include "ad_test.h"

namespace qf {
namespace {

class RewardedTest : public AdTest {
protected:
    void watchVideo() {
        adMob->showRewardAd();
        tapWhenReady("stage.sampleAd.collect");
        drive->waitTicks(1);
        EXPECT_EQ(takeEvents(), (Events{"REWARDED_REWARDED", "REWARDED_CLOSED"}));
        // The reward stays readable after the video has closed, so the next attempt has to clear
        // it. expectOnly checks that.
        EXPECT_TRUE(adMob->didReceiveReward());
    }

    void expectOnly(const std::string& event) {
        EXPECT_EQ(takeEvents(), Events{event});
        EXPECT_FALSE(adMob->didReceiveReward());
    }
};

TEST_F(RewardedTest, AnEarlierRewardNeverCountsForALaterAttempt) {
    launchAds();
    settleAds();

    watchVideo();
    adMob->showRewardAd();
    drive->wait(2000);
    application().setFocused(false);
    drive->wait(10'000);
    application().setFocused(true);
    // Back closes the video and not the application, and closing it this way earns nothing,
    // however long the game was in the background.
    application().pressKey(Key::Back);
    expectOnly("REWARDED_CLOSED");
    EXPECT_FALSE(application().hasExited());

    drive->wait(2100);
    watchVideo();
    leaveAndComeBack();
    // 1500 ms after coming back is still too soon for an ad. The 600 ms below make it 2100, and
    // the next video shows.
    drive->wait(1500);
    adMob->showRewardAd();
    expectOnly("FAILED_LOAD");

    drive->wait(600);
    watchVideo();
    network().showing = Conduct::Fails;
    adMob->showRewardAd();
    drive->waitTicks(1);
    expectOnly("FAILED_LOAD");
}

TEST_F(RewardedTest, AVideoThatFailedToShowIsReplaced) {
    launchAds();
    settleAds();
    network().showing = Conduct::Fails;
    adMob->showRewardAd();
    drive->waitTicks(2);
    expectOnly("FAILED_LOAD");

    network().showing = Conduct::Works;
    // No load is asked for here, so this passes only if the failed video was replaced by itself.
    watchVideo();
}

TEST_F(RewardedTest, AMissingVideoIsBlamedOnTheNetworkOnlyWhenThatIsDown) {
    launchAds();
    network().loading = Conduct::Fails;
    settleAds();
    takeEvents();
    int complaints = 0;
    adMob->onOffline = {root, [&] { ++complaints; }};
    for (const bool online : {true, false}) {
        drive->setNetwork(online);
        adMob->showRewardAd();
        expectOnly("FAILED_LOAD");
        // Both attempts fail alike, but the offline one alone raises the complaint: the count is 0
        // after the first pass and 1 after the second.
        EXPECT_EQ(complaints, online ? 0 : 1);
    }
}

TEST_F(RewardedTest, NothingShowsInTheBackground) {
    launchAds();
    settleAds();
    application().setFocused(false);
    adMob->showRewardAd();
    adMob->showInterstitialAd();
    drive->wait(4000);
    EXPECT_EQ(takeEvents(), Events{});
    EXPECT_EQ(stage().children().size(), 1U);
}

}  // namespace
}  // namespace qf
