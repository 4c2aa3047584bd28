/*
 * Follows the player through the screens, from the preloader and the intro over the choice of
 * figure to the editor pages and the result, and checks labels, placements, sounds and which
 * buttons can be tapped. Much of it is about timing: the tests wait for a known frame or label,
 * let a measured time pass, and then press early, twice or without releasing. Runs that launch by
 * themselves with a dead consent server reach the menu with no popup to answer.
 */
#include "runtime/core/dispatch.h"
#include "runtime/text/text_field.h"
#include "support/play_test.h"

namespace qf {
namespace {

using Screens = PlayTest;

TEST_F(Screens, ThePreloaderFillsForFiveSecondsAndWaitsWhileTheGameIsInTheBackground) {
    launch({"--set", "consent_url=" + kDeadServer});
    drive->start();
    const auto& percentage = drive->get<TextField>("Loader_txt");
    // Waiting for the first 0% makes the ticks below count from the start of the fill and not from
    // the launch.
    waitUntil([&] { return percentage.text() == "0%"; });
    drive->waitTicks(74);
    EXPECT_EQ(percentage.text(), "50%");
    EXPECT_DOUBLE_EQ(drive->get("loadbar.bar").scaleX(), 0.5);
    EXPECT_EQ(drive->get<TextField>("loading").text(), "LOADING");

    application().setFocused(false);
    // Ten seconds is more than the rest of the fill needs, so the label stands at 100%, but the
    // menu is expected only once the focus is back.
    drive->wait(10'000);
    EXPECT_EQ(percentage.text(), "100%");
    application().setFocused(true);
    drive->wait(1100);
    EXPECT_EQ(game().currentFrame(), kMenu);
    EXPECT_FALSE(game().preloaderActive);
}

TEST_F(Screens, TheIntroBringsInTheTitleThenTheChildrenThenTheButtons) {
    launch({"--set", "consent_url=" + kDeadServer});
    drive->start();
    waitUntil([&] { return game().currentFrame() == kMenu; });
    // The checks fall 1100, 2100 and 3300 ms after the menu frame. The title is in place while the
    // children are still invisible, the children are in view while play cannot be tapped, and last
    // the buttons stand at full size.
    drive->wait(1100);
    EXPECT_NEAR(drive->get("bt_mc").y(), 337.25, 2);
    EXPECT_EQ(drive->get("bg_mc.person_mc").alpha(), 0);
    drive->wait(1000);
    EXPECT_GT(drive->get("bg_mc.person_mc").alpha(), 0.99);
    EXPECT_FALSE(drive->canTap("play_btn"));
    drive->wait(1200);
    EXPECT_EQ(drive->get("btn_mc").scaleX(), 1);
    EXPECT_TRUE(drive->canTap("play_btn"));
}

TEST_F(Screens, BothFiguresGoFromTheChoiceToTheirResultAndBack) {
    // Labels and placements share an index: 0 is the first editor page, 1 the second and 2 the
    // result. A girl at step 1 is thus on "game1" at 32.7, 39.75 with scale 1.
    struct Road {
        Figure figure;
        std::array<std::string_view, 3> labels;
        std::array<Placement, 3> placements;
    };
    const std::array roads{
        Road{Figure::Girl,
             {"game4", "game1", "show"},
             {{{404.3, 171, 2}, {32.7, 39.75, 1}, {280, 20, 1.2}}}},
        Road{Figure::Boy,
             {"game2", "game3", "show1"},
             {{{-287, 248, 1.8}, {-300, 130, 1}, {-32, 130, 1.2}}}},
    };
    // Without the SDK's server no house advert covers the result screens.
    startAtMenu({"--set", "sdk_url=" + kDeadServer});
    drive->tap("play_btn");
    for (const Road& road : roads) {
        const auto expectAt = [&](int step) {
            // The figure glides between placements, so its position is exact only after the
            // settling time.
            drive->wait(kSettleMs);
            EXPECT_EQ(game().currentLabel(), road.labels[step]);
            EXPECT_EQ(figure().x(), road.placements[step].x);
            EXPECT_EQ(figure().y(), road.placements[step].y);
            EXPECT_EQ(figure().scaleY(), road.placements[step].scale);
        };
        choose(road.figure);
        expectAt(0);
        EXPECT_FALSE(drive->canTap("show_btn"));
        // Nothing is pressed in between: picking hair is itself what moves the game from step 0 to
        // step 1.
        pick(kHair1, 2);
        expectAt(1);
        pressBar("show_btn");
        expectAt(2);
        // Back from the result leads to the first page, not to the one that show was pressed on.
        drive->tap("back_btn");
        expectAt(0);
        EXPECT_EQ(figure().shownItem(kHair1), 2);

        // The second press comes while the figure is still gliding.
        drive->tap("bar_mc.next_btn");
        drive->wait(100);
        drive->tap("show_btn");
        expectAt(2);
        drive->tap("replay_btn");
        EXPECT_EQ(game().currentLabel(), "level_select");
        // Replay also empties the character's record, not just the screen.
        EXPECT_EQ(game().character(road.figure).personArray, kNewCharacter);
    }
    EXPECT_THAT(droppedFailures(), testing::IsEmpty());
}

TEST_F(Screens, TheBarsActOnThePressButMoreGamesWaitsForTheClick) {
    startInEditor(Figure::Girl);
    drive->setNetwork(false);
    // Presses without releasing, which separates what a button does on the press from what waits
    // for the click.
    const auto press = [this](std::string_view button) {
        stage().pressPointer(drive->pressPoint("bar_mc." + std::string(button)));
    };
    press("more_btn");
    EXPECT_FALSE(drive->find("stage.NNetworkDialogMc"));
    stage().releasePointer(drive->pressPoint("bar_mc.more_btn"));
    drive->tap("stage.NNetworkDialogMc.okBtn");

    press("reset_btn");
    EXPECT_NE(drive->get<MovieClip>("zc_mc").currentFrame(), 1);
    // Letting go away from the button completes no click on it, so the question that is already
    // open came from the press alone.
    stage().releasePointer({0, 0});
    drive->wait(kSettleMs);
    drive->tap("zc_mc.no_btn");
    drive->wait(kSettleMs);

    // Next clicks and back does not; with the sound off next still leads on.
    int clicks = mixer().timesStarted(click1_snd);
    pressBar("next_btn");
    EXPECT_EQ(mixer().timesStarted(click1_snd), ++clicks);
    pressBar("back_btn");
    EXPECT_EQ(mixer().timesStarted(click1_snd), clicks);
    drive->tap("music_mc");
    pressBar("next_btn");
    EXPECT_EQ(game().currentLabel(), "game1");
    EXPECT_EQ(mixer().timesStarted(click1_snd), clicks);

    pressBar("show_btn");
    // The result's backdrop button leads nowhere, so it lies off the stage.
    EXPECT_FALSE(drive->canTap("btn_mc.wall_btn"));
}

TEST_F(Screens, TheSoundSwitchSilencesMusicAndEffectsButNotTheStepper) {
    startInEditor(Figure::Girl);
    EXPECT_EQ(game().sounds.musicVolume(), 1);
    int placings = mixer().timesStarted(Tan1_snd);
    // Placing this item starts the sound twice, hence the 2 below.
    pick(13, 1);
    EXPECT_EQ(mixer().timesStarted(Tan1_snd), placings + 2);

    drive->tap("music_mc");
    // Asking for sound from code must not override the player's switch.
    game().sounds.activateSound(true);
    EXPECT_EQ(game().sounds.musicVolume(), 0);
    EXPECT_EQ(drive->get<MovieClip>("music_mc").currentFrame(), 2);
    placings = mixer().timesStarted(Tan1_snd);
    // Item 16 is reached through the stepper, whose btnSound is heard although the switch is off,
    // while the placing sound is not started again.
    pick(13, 16);
    EXPECT_EQ(mixer().timesStarted(Tan1_snd), placings);
    EXPECT_EQ(mixer().timesStarted("btnSound"), 1);

    drive->tap("music_mc");
    EXPECT_EQ(game().sounds.musicVolume(), 1);
    EXPECT_EQ(drive->get<MovieClip>("music_mc").currentFrame(), 1);
}

TEST_F(Screens, TheChooserFollowsThePlayerToTheChoiceAndLaterCaptionsTakeItsLanguage) {
    startAtMenu();
    drive->tap("play_btn");
    drive->tap("mcComboBox");
    tapWhenReady("mcComboBox.de");
    choose(Figure::Girl);
    EXPECT_EQ(drive->get<TextField>("bar_mc.next_btn.next_txt").text(), "WEITER");
}

TEST_F(Screens, WithoutAdsALockedTabStaysLockedAndTheBoysPageBlocksPressesForASecond) {
    startAtMenu();
    drive->tap("play_btn");
    drive->tap("char2");
    // The two waits straddle the second: presses are blocked at 900 ms and go through by 1100 ms.
    drive->wait(900);
    EXPECT_FALSE(drive->canTap("ctrl_mc1"));
    drive->wait(200);
    drive->tap("wn_reward_ctrl_mc2");
    drive->wait(100);
    EXPECT_EQ(game().panel().currentFrame(), 4);
    EXPECT_TRUE(drive->get("wn_reward_ctrl_mc2").visible());
}

TEST_F(Screens, APressBeforeAScreensFirstTickDoesNotSpoilItsSetUp) {
    launch({"--set", "ads=off", "--set", "consent_url=" + kDeadServer});
    drive->start();
    while (game().currentFrame() != kMenu) drive->step();
    drive->tap("play_btn");
    drive->tap("char1");
    drive->tap("ctrl_mc2");
    drive->wait(kSettleMs);
    EXPECT_EQ(game().panel().currentFrame(), 2);
    drive->tap("music_mc");
    EXPECT_EQ(game().sounds.musicVolume(), 0);
}

TEST_F(Screens, ADoubleTapOnShowDoesNotThrowTheCharacterAway) {
    startInEditor(Figure::Boy);
    pick(kDress, 3);
    // The point is kept because the second tap must land on the same spot even after the button
    // has gone. Leaving through replay would show as "level_select" and empty the character.
    const Point show = drive->pressPoint("show_btn");
    drive->tap(show);
    drive->wait(80);
    drive->tap(show);
    EXPECT_EQ(game().currentLabel(), "show1");
}

}  // namespace
}  // namespace qf
