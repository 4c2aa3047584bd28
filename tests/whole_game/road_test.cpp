/*
 * Walks the whole road once for each device, then walks it again and again with a different write
 * refused each time. A refused write ends the walk after the leg it fell in; the game must then
 * start again with its slots as last reported saved.
 */
#include "whole_game/road.h"

#include <fstream>

namespace qf {
namespace {

class WholeRoad : public Road, public testing::WithParamInterface<std::string> {};

TEST_P(WholeRoad, LeadsFromTheConsentToTheExit) {
    device = GetParam();
    walk();
}

INSTANTIATE_TEST_SUITE_P(, WholeRoad, testing::Values("desktop", "android", "ios"),
                         [](const auto& test) { return test.param; });

constexpr int kShards = 8;

/// Each shard takes every eighth write, so that they can run side by side.
class FailedWrite : public Road, public testing::WithParamInterface<int> {};

TEST_P(FailedWrite, LosesNoEarlierSaveAndTheGameStartsAgain) {
    startInEditor(Figure::Girl);
    save(1);
    const SlotContents earlier = readSlots();
    const std::string earlierStore = File(dataDir / "stores/log2.json").read().value();

    // Shard 2 refuses writes 3, 11, 19 and so on, until a walk ends with fewer writes than that.
    for (failingWrite = GetParam() + 1;; failingWrite += kShards) {
        SCOPED_TRACE("write " + std::to_string(failingWrite));
        // The old run writes its stores as it ends, so it has to go before the folder and the
        // counter are reset.
        drive.reset();
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir / "stores");
        std::ofstream(dataDir / "stores/log2.json") << earlierStore;
        saved = earlier;
        openedLinks.clear();
        writes = 0;

        for (const Leg leg : legs()) {
            if (writes < failingWrite) (this->*leg)();
        }
        if (writes < failingWrite) break;
        restart();
        player().getToTheChoice();
        EXPECT_EQ(readSlots(), saved);
        EXPECT_THAT(takeUnexpectedFailures(), testing::IsEmpty());
    }
    // The first number is at most 8, so a larger one proves that at least one round got past the
    // `break`.
    EXPECT_GT(failingWrite, kShards) << "no write has failed";
}

INSTANTIATE_TEST_SUITE_P(, FailedWrite, testing::Range(0, kShards));

}  // namespace
}  // namespace qf
