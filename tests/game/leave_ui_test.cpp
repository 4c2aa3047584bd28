/*
 * Checks what happens when the player tries to quit, or goes away and comes back: the quit
 * question, the pause panel, the music volume and the popups that compete for the top of the
 * stage. The fixture's constructor brings a test to the menu, from where it sends keys or focus
 * changes and reads the outcome. The panel is found as stage.leaveui, the question's buttons under
 * stage.leave_ui.
 */
#include "device/save_file_dialog.h"
#include "runtime/core/components.h"
#include "sdk/vor_kelt.h"
#include "support/play_test.h"

namespace qf {
namespace {

class Leaving : public PlayTest {
protected:
    Leaving() { startAtMenu(); }

    static void goAwayAndReturn() {
        application().setFocused(false);
        application().setFocused(true);
    }

    bool dialogIsUp() const { return drive->find("stage.leaveui") != nullptr; }
    double volume() const { return game().sounds.musicVolume(); }
};

TEST_F(Leaving, OnlyYesQuits) {
    application().pressKey(Key::Search);
    EXPECT_FALSE(dialogIsUp());
    application().pressKey(Key::Back);
    EXPECT_FALSE(drive->canTap("play_btn"));
    drive->tap("stage.leave_ui.leaveui_no");
    EXPECT_TRUE(drive->canTap("play_btn"));
    EXPECT_FALSE(application().hasExited());
    EXPECT_EQ(volume(), 1);

    application().pressKey(Key::Menu);
    drive->tap("stage.leave_ui.leaveui_yes");
    EXPECT_TRUE(application().hasExited());
    EXPECT_EQ(volume(), 0);
}

TEST_F(Leaving, TheQuestionComesAboveTheConsentPopupWhichThenGoesOn) {
    // Launches again because the constructor has already gone past the consent popup.
    launch();
    drive->start();
    tapWhenReady("agebtns9_age.b7");
    application().pressKey(Key::Back);
    EXPECT_FALSE(drive->canTap("btn_ok"));
    drive->tap("stage.leave_ui.leaveui_no");
    drive->tap("btn_ok");
    tapWhenReady("play_btn");
}

TEST_F(Leaving, BackBringsTheQuestionOutFromUnderTheHouseAdvert) {
    application().pressKey(Key::Back);
    VorKelt::showInterstitialAds();
    waitUntil([this] { return drive->canTap("stage.houseAdvert.close"); });
    // The advert came up over an open question, so this second Back has to raise the question for
    // its No button to be tappable.
    application().pressKey(Key::Back);
    drive->tap("stage.leave_ui.leaveui_no");
    EXPECT_TRUE(drive->canTap("stage.houseAdvert.close"));
}

TEST_F(Leaving, ThePausePanelHoldsTheBannerAndTheMusicUntilItIsClicked) {
    goAwayAndReturn();
    drive->wait(500);
    EXPECT_EQ(volume(), 0);
    EXPECT_TRUE(drive->find("stage.leaveui.banner"));
    drive->tap(Point{100, 600});
    EXPECT_FALSE(dialogIsUp());
    EXPECT_EQ(volume(), 1);

    goAwayAndReturn();
    application().pressKey(Key::Back);
    drive->tap("stage.leave_ui.leaveui_no");
    // Answering No ends the shell's pause but leaves the volume at 0: the two are separate states.
    EXPECT_FALSE(game().shell.isPaused());
    EXPECT_EQ(volume(), 0);
}

TEST_F(Leaving, AGameOfTheMoreGamesPanelSilencesTheMusicOnlyWhileThePlayerIsAway) {
    // The tap on music_mc at the end of the first pass switches the music off, so the second pass
    // checks that coming back does not switch it on again.
    for (const bool musicOn : {true, false}) {
        drive->tap("more_btn");
        drive->wait(kSettleMs);
        drive->tap("stage.moreGames.row0");
        EXPECT_EQ(volume(), 0);
        drive->wait(2 * kSettleMs);
        EXPECT_FALSE(dialogIsUp());
        EXPECT_EQ(volume(), musicOn ? 1 : 0);
        drive->tap("stage.moreGames.btnClose");
        drive->wait(kSettleMs);
        EXPECT_EQ(volume(), musicOn ? 1 : 0);
        drive->tap("music_mc");
    }
    EXPECT_EQ(openedLinks.size(), 2U);
}

TEST_F(Leaving, NoPausePanelWaitsBehindOtherContent) {
    game().preloaderActive = true;
    goAwayAndReturn();
    game().preloaderActive = false;

    struct OpenDialog : SaveFileDialog {
        void save(std::string, const std::string&) override {}
        bool isOpen() const override { return true; }
    };
    provideComponent(std::make_shared<OpenDialog>());
    goAwayAndReturn();
    components().remove(SaveFileDialog::kComponentName);

    // This flag excuses one return. The test does not clear it, yet the next return below brings
    // the panel up.
    game().vorkeltInterstitial = true;
    goAwayAndReturn();
    // One check serves all three returns, because a panel raised by an earlier one would still be
    // waiting for its click.
    EXPECT_FALSE(dialogIsUp());
    EXPECT_EQ(volume(), 1);

    goAwayAndReturn();
    EXPECT_TRUE(dialogIsUp());
}

}  // namespace
}  // namespace qf
