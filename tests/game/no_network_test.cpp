/*
 * Checks the dialog that tells the player there is no network, first by making it directly on an
 * empty stage and then by tapping features that need a connection.
 */
#include "game/dialogs/no_network.h"

#include "runtime/text/text_field.h"
#include "support/play_test.h"

namespace qf {
namespace {

using NoNetwork = PlayTest;

TEST_F(NoNetwork, DialogsStackAndEachButtonRemovesItsOwn) {
    world.system.language = "de";
    launch();
    // Closing the first dialog must leave INS usable. Two are then shown, and the two taps below
    // take the stage from two children to one to none.
    NNetwork::make(stage()).closeDialog();
    NNetwork::INS()->showDialog();
    NNetwork::make(stage()).showDialog();
    EXPECT_THAT(drive->get<TextField>("stage.text_label").text(), testing::HasSubstr("KEINE"));

    drive->tap("stage.NNetworkDialogMc.okBtn");
    EXPECT_EQ(stage().children().size(), 1U);
    drive->tap("stage.closeBtn");
    EXPECT_EQ(stage().children().size(), 0U);
}

TEST_F(NoNetwork, MoreGamesAndALockedTabSaySoWhileOffline) {
    launch({"--set", "consent_url=" + kDeadServer});
    drive->setNetwork(false);
    drive->start();
    tapWhenReady("more_btn");
    drive->tap("stage.NNetworkDialogMc.okBtn");

    drive->tap("play_btn");
    choose(Figure::Girl);
    drive->tap(game().page().rewardKey);
    drive->tap("stage.NNetworkDialogMc.closeBtn");
    // A refused video must leave neither a raised preloader flag nor silenced music behind.
    EXPECT_FALSE(game().preloaderActive);
    EXPECT_EQ(game().sounds.musicVolume(), 1);
}

}  // namespace
}  // namespace qf
