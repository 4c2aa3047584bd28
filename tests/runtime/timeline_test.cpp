/*
 * Moves clips along their timelines and checks which children exist, in what order scripts run and
 * who still gets ticks. place() gives a child a span of frames and a factory, so entering the span
 * builds it and leaving the span discards it. The clips from noisy() write to the shared notes:
 * "+tag" on arrival on the stage, and the tag with the frame number for each script. The expected
 * lists therefore record the exact order of building, announcing and running.
 */
#include "runtime/core/dispatch.h"
#include "runtime/display/movie_clip.h"
#include "runtime/time/scheduler.h"
#include "support/game_test.h"

namespace qf {
namespace {

using testing::ElementsAre;

class Timeline : public RuntimeTest {
protected:
    /// A clip that notes its arrival on the stage and each of its frame scripts.
    std::shared_ptr<MovieClip> noisy(const std::string& tag, int frames = 1) {
        auto clip = std::make_shared<MovieClip>(frames);
        for (int frame = 1; frame <= frames; ++frame) {
            clip->addFrameScript(frame,
                                 [=, this] { notes.push_back(tag + std::to_string(frame)); });
        }
        // The listener captures the tag and the fixture but not the shared pointer, so the clip
        // does not keep itself alive.
        clip->addEventListener(Event::ADDED_TO_STAGE,
                               {clip.get(), [=, this] { notes.push_back("+" + tag); }});
        return clip;
    }

    static std::vector<std::string> namesIn(const Sprite& sprite) {
        std::vector<std::string> names;
        for (const auto& child : sprite.children()) names.push_back(child->name());
        return names;
    }

    std::vector<std::string> notes;
};

TEST_F(Timeline, GoToBuildsTheSubtreeThenAnnouncesItThenRunsScriptsParentFirst) {
    auto top = noisy("top", 2);
    top->place(2, 2, "panel", [this] {
        auto panel = noisy("panel");
        panel->place(1, 1, "bar", [this] { return noisy("bar"); });
        return panel;
    });
    stage().addChild(top);
    top->gotoAndStop(2);
    // Going to the frame where the clip already stands does nothing: no note appears twice.
    top->gotoAndStop(2);
    EXPECT_THAT(notes, ElementsAre("+top", "top1", "+panel", "+bar", "top2", "panel1", "bar1"));
}

TEST_F(Timeline, AScriptThatMovesANewChildRunsItsPendingScriptFirstAndSkipsWhatLeft) {
    auto top = noisy("top", 2);
    top->place(2, 2, "panel", [this] {
        auto panel = noisy("panel", 2);
        panel->place(1, 1, "gone", [this] { return noisy("gone"); });
        return panel;
    });
    // Replaces the script that noisy() gave frame 2, so "top2" is not noted.
    top->addFrameScript(2, [&] { top->child<MovieClip>("panel").gotoAndStop(2); });
    top->gotoAndStop(2);
    // "top1" and "panel1" were still pending when their clips were moved, and run before the move.
    // "gone" leaves with frame 1 of the panel before its turn. No arrivals are noted, as the top
    // is not on the stage.
    EXPECT_THAT(notes, ElementsAre("top1", "panel1", "panel2"));
}

TEST_F(Timeline, ChildrenLiveOverTheirSpanAndThoseAddedByCodeStayOnTop) {
    MovieClip clip(4);
    clip.add<Sprite>("beneath");
    // "late" is placed before "kept", so it goes beneath it although it appears two frames later.
    clip.place(3, 4, "late", [] { return std::make_shared<Sprite>(); });
    clip.place(1, 3, "kept", [] { return std::make_shared<Sprite>(); });
    // Makes a new child for each frame, unlike place(), whose child lasts through its span. So at
    // frame 3 "kept" still has its x of 5, while "p" is new and back at 0.
    clip.placeOnEach(1, 4, "p", [](int) { return std::make_shared<Sprite>(); });
    clip.add<Sprite>("byCode");
    clip.child("kept").setX(5);
    clip.child("p").setX(5);

    clip.gotoAndStop(3);
    EXPECT_THAT(namesIn(clip), ElementsAre("beneath", "late", "kept", "p", "byCode"));
    EXPECT_EQ(clip.child("kept").x(), 5);
    EXPECT_EQ(clip.child("p").x(), 0);

    // Frame 4 is outside the span of "kept", so going back to frame 1 builds another, without the
    // x set earlier.
    clip.gotoAndStop(4);
    clip.gotoAndStop(1);
    EXPECT_EQ(clip.child("kept").x(), 0);
}

TEST_F(Timeline, AGoToOutOfRangeNeverFails) {
    MovieClip clip(5);
    clip.addLabel(3, "middle");
    clip.gotoAndStop(99);
    EXPECT_EQ(clip.currentFrame(), 5);
    clip.gotoAndStop(0);
    EXPECT_EQ(clip.currentFrame(), 1);
    clip.gotoAndStop("middle");
    // An unknown label leaves the clip where it is.
    clip.gotoAndStop("nowhere");
    EXPECT_EQ(clip.currentLabel(), "middle");
    // From here on frame 0 means the last frame instead of the first.
    clip.wrapFrameZero();
    clip.gotoAndStop(0);
    EXPECT_EQ(clip.currentFrame(), 5);
}

TEST_F(Timeline, OnlyPlayingClipsAdvanceAndAOneFrameClipNeverRepeatsItsScript) {
    auto still = noisy("still", 3);
    auto single = noisy("single");
    auto loop = noisy("loop", 2);
    for (const auto& clip : {still, single, loop}) stage().addChild(clip);
    single->play();
    loop->play();
    // Drops the arrivals and first scripts, so that only what the ticks cause is left.
    notes.clear();
    drive->waitTicks(3);
    EXPECT_THAT(notes, ElementsAre("loop2", "loop1", "loop2"));
}

TEST_F(Timeline, ADiscardedClipGetsNoMoreTicksButOneThatWasNeverShownDoes) {
    auto& top = stage().add<MovieClip>("top", 2);
    top.place(1, 1, "old", [] { return std::make_shared<Sprite>(); });
    // Keeps the child alive after the timeline lets go of it, so its silence cannot come from
    // being destroyed.
    const auto stillOwned = top.child("old").shared_from_this();
    Sprite unseen;
    // Subscribed first, so "old" is discarded within the first tick before its own turn comes.
    addTick({&top, [&] { top.gotoAndStop(2); }});
    addTick({stillOwned.get(), [&] { notes.emplace_back("old"); }});
    addTick({&unseen, [&] { notes.emplace_back("unseen"); }});
    drive->waitTicks(2);
    EXPECT_THAT(notes, ElementsAre("unseen", "unseen"));
}

TEST_F(Timeline, AMissingChildEndsOnlyThatScriptAndIsCounted) {
    auto top = noisy("top");
    // The missing child throws before setX() is reached. The failure is recorded instead of
    // spreading, and the script of the next clip still runs.
    top->addFrameScript(1, [&] { top->child("a.b").setX(1); });
    top->addChild(noisy("next"));
    stage().addChild(top);
    EXPECT_EQ(notes.back(), "next1");
    EXPECT_THAT(droppedFailures(), ElementsAre(testing::HasSubstr("a.b")));
}

}  // namespace
}  // namespace qf
