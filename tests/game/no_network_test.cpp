#include "game/dialogs/no_network.h"

#include "runtime/text/text_field.h"
#include "support/game_test.h"

namespace qf {
namespace {

using NoNetwork = GameTest;

TEST_F(NoNetwork, DialogsStackAndEachButtonRemovesItsOwn) {
    world.system.language = "de";
    launch();
    NNetwork::make(stage()).closeDialog();
    NNetwork::INS()->showDialog();
    NNetwork::make(stage()).showDialog();
    EXPECT_THAT(drive->get<TextField>("stage.text_label").text(), testing::HasSubstr("KEINE"));

    drive->tap("stage.NNetworkDialogMc.okBtn");
    EXPECT_EQ(stage().children().size(), 1U);
    drive->tap("stage.closeBtn");
    EXPECT_EQ(stage().children().size(), 0U);
}

}  // namespace
}  // namespace qf
