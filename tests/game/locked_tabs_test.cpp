/*
 * Checks that watching a video to its end opens a page's locked tab for good, and that breaking
 * off or being offline does not. The tests reach a page, tap the button named by its rewardKey,
 * and then compare the panel's frame with the page's lockedTab.
 */
#include "runtime/core/dispatch.h"
#include "support/play_test.h"

namespace qf {
namespace {

class LockedTabs : public PlayTest {
protected:
    /// Plays from the start, through the interstitial, to a page.
    void goTo(const EditorPage& page) {
        // Begins a new run, so a second call within a test shows what outlasts a restart.
        startAtMenu({"--set", "ads=on"});
        declineRating();
        drive->tap("play_btn");
        tapWhenReady("stage.sampleAd.close");
        choose(page.figure);
        // The choice leads to the face page; the figure's other page lies one press further.
        if (!page.isFacePage()) pressBar("next_btn");
    }

    bool lockedTabIsOpen() const {
        return game().panel().currentFrame() == game().page().lockedTab;
    }
};

TEST_F(LockedTabs, EachOpensForGoodAfterItsOwnVideoHasBeenWatchedToTheEnd) {
    for (const EditorPage& page : editorPages()) {
        SCOPED_TRACE(page.rewardKey);
        goTo(page);
        drive->tap(page.rewardKey);
        EXPECT_EQ(game().sounds.musicVolume(), 0);
        // Four seconds is too short to earn the tab, but closing early must still clear the
        // preloader flag and bring the music back.
        drive->wait(4000);
        drive->tap("stage.sampleAd.close");
        drive->waitTicks(1);
        EXPECT_FALSE(lockedTabIsOpen());
        EXPECT_FALSE(game().preloaderActive);
        EXPECT_EQ(game().sounds.musicVolume(), 1);

        drive->tap(page.rewardKey);
        tapWhenReady("stage.sampleAd.collect");
        EXPECT_TRUE(lockedTabIsOpen());
        EXPECT_FALSE(drive->get(page.rewardKey).visible());
        EXPECT_FALSE(game().preloaderActive);
        EXPECT_THAT(droppedFailures(), testing::IsEmpty());

        goTo(page);
        openTab(page.lockedTab);
        EXPECT_TRUE(lockedTabIsOpen());
        EXPECT_FALSE(drive->find("stage.sampleAd"));
    }
}

TEST_F(LockedTabs, OfflineThePlayerIsToldWhyAndGetsTheVideoOnceTheNetworkIsBack) {
    launch();
    // Cut off after the launch but before the start, so the game loads offline.
    drive->setNetwork(false);
    drive->start();
    tapWhenReady("play_btn");
    choose(Figure::Girl);
    drive->tap(game().page().rewardKey);
    drive->tap("stage.NNetworkDialogMc.okBtn");

    drive->setNetwork(true);
    drive->waitTicks(1);
    drive->tap(game().page().rewardKey);
    tapWhenReady("stage.sampleAd.collect");
    EXPECT_TRUE(lockedTabIsOpen());
}

}  // namespace
}  // namespace qf
