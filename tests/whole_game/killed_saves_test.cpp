#include <limits>

#include "runtime/io/files.h"
#include "whole_game/drive_process.h"
#include "whole_game/road.h"

namespace qf {
namespace {

constexpr int kShards = 8;
constexpr int kKills = 200;

/// Each shard takes every eighth kill, so that they can run side by side.
class KilledSave : public GameTest, public testing::WithParamInterface<int> {
protected:
    /// Starts the game and takes it to the very tap that saves a new figure into a slot, which is
    /// given as an index into the contents.
    std::unique_ptr<DriveProcess> beginSave(int index, int backdrop) {
        const bool girl = index < kSlotCount;
        auto game = std::make_unique<DriveProcess>(std::vector<std::string>{
            "--data-dir", dataDir, "--set", "ads=off", "--set", "consent_url=" + kDeadServer,
            "--set", "sdk_url=" + kDeadServer});
        game->run(std::string("wait 10000\ntap play_btn\ntap char") + (girl ? "1" : "2"));
        game->run("wait 1200");
        for (int shown = 1; shown < backdrop; ++shown) game->run("tap wall_btn");
        game->run("tap save_btn");

        const std::string tapSlot = std::string("tap saveMC") + (girl ? "1" : "2") + ".btn" +
                                    std::to_string(index % kSlotCount + 1);
        if (slots[index]) game->run(tapSlot);
        game->begin(slots[index] ? "tap over_btn.yes_btn" : tapSlot);
        return game;
    }

    /// Kills the game that many steps after it has opened a file for the save, or as soon as the
    /// store has changed.
    void killInTheWrite(std::unique_ptr<DriveProcess> game, int steps) const {
        const File store(dataDir / "stores/log2.json");
        const auto old = store.read();
        while (!game->hasFileOpenIn(dataDir / "stores")) ASSERT_TRUE(game->step());
        while (steps-- > 0 && store.read() == old) ASSERT_TRUE(game->step());
    }

    void readSlotsAgain() {
        launch();
        slots = readSlots();
        drive.reset();
    }

    SlotContents slots = SlotContents(2 * kSlotCount);
};

TEST_P(KilledSave, LeavesItsSlotAsBeforeOrAfterAndTheOthersAlone) {
    // Two whole saves show what a new girl and a new boy look like.
    for (const int index : {0, kSlotCount}) {
        killInTheWrite(beginSave(index, 1), std::numeric_limits<int>::max());
    }
    readSlotsAgain();
    const std::array newFigures{slots[0].value(), slots[kSlotCount].value()};

    // Each kill comes later than the last, until one is too late to stop the save. Between them
    // the shards try every step.
    constexpr int kStride = 3;
    int steps = GetParam() % kStride;
    int lost = 0;
    int kept = 0;
    for (int kill = GetParam(); kill < kKills; kill += kShards) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const int index = (kill / kShards * 3 + GetParam()) % (2 * kSlotCount);
        const SlotContents before = slots;
        const int backdrop = before[index] ? before[index]->chnge_arr.back() % 3 + 1 : 1;
        SlotContents after = before;
        after[index] = newFigures[index / kSlotCount];
        after[index]->chnge_arr.back() = backdrop;

        killInTheWrite(beginSave(index, backdrop), steps);
        readSlotsAgain();
        ASSERT_THAT(slots, testing::AnyOf(before, after));
        ++(slots == before ? lost : kept);
        steps = slots == before ? steps + kStride : steps % kStride;
    }
    EXPECT_GT(lost, 0);
    EXPECT_GT(kept, 0);
    beginSave(0, 1);
}

INSTANTIATE_TEST_SUITE_P(, KilledSave, testing::Range(0, kShards));

}  // namespace
}  // namespace qf
