/*
 * Pins down event delivery and object lifetime on a small tree of sprites. Handlers append to a
 * shared list of notes, and the tests compare that list with the expected order. Input enters
 * through the stage's pointer calls or a tap, or events are dispatched directly. The later tests
 * use weak references to see when objects removed during a dispatch really die.
 */
#include "runtime/core/components.h"
#include "runtime/core/dispatch.h"
#include "runtime/display/movie_clip.h"
#include "runtime/display/shape.h"
#include "support/game_test.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Events : public RuntimeTest, public Tracked {
public:
    // Public because each test is a derived class, and C++ does not let it form
    // &Events::noteMethod from a protected member.
    void noteMethod() { notes.emplace_back("method"); }

protected:
    Listener noting(const std::string& note) {
        // The note is captured by copy, since the parameter may refer to a temporary that is gone
        // when the event arrives.
        return {this, [=, this] { notes.push_back(note); }};
    }

    static Sprite& addPad(Sprite& parent, std::string_view name,
                          const Rect& area = {0, 0, 99, 99}) {
        auto& pad = parent.add<Sprite>(name);
        // A bare sprite has no area to hit. The unnamed fill supplies one, and hits on it are
        // reported as the pad.
        pad.add<Fill>("", area);
        return pad;
    }

    std::vector<std::string> notes;
    Sprite& root = stage().add<Sprite>("root");
};

TEST_F(Events, ListenersHearByPriorityThenInOrderAndAMethodOnlyOnce) {
    root.addEventListener("e", noting("first"));
    root.addEventListener("e", {this, &Events::noteMethod});
    root.addEventListener("e", noting("late"), -1);
    // This second registration is ignored, priority included; otherwise "method" would come before
    // "early".
    root.addEventListener("e", {this, &Events::noteMethod}, 9);
    root.addEventListener("e", noting("early"), 1);
    root.addEventListener("other", noting("other"));
    root.dispatchEvent("e");
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("early", "first", "method", "late"));

    // A listener built anew from the same object and method matches the registered one, so no
    // handle needs to be kept.
    root.removeEventListener("e", {this, &Events::noteMethod});
    root.dispatchEvent("e");
    EXPECT_THAT(notes, ElementsAre("early", "first", "late"));
}

TEST_F(Events, APickRemovesItsStripAndTheRootStillHearsTheSameRelease) {
    Sprite& strip = root.add<Sprite>("strip");
    const Weak<Sprite> thumbnail = &addPad(strip, "thumbnail");
    const auto pick = [&] {
        // The path of the event is settled before its listeners run: the detached strip still
        // hears the release. The root is reached last, so a listener added to it now is in time
        // for the same event.
        strip.removeFromParent();
        root.addEventListener(
            MouseEvent::MOUSE_UP,
            {this, [&](Event& event) {
                 notes.push_back(event.target->name() + " at " + event.currentTarget->name());
             }});
    };
    thumbnail->addEventListener(MouseEvent::MOUSE_UP, {this, pick});
    strip.addEventListener(MouseEvent::MOUSE_UP, noting("strip"));
    drive->tap("thumbnail");
    EXPECT_THAT(notes, ElementsAre("strip", "thumbnail at root"));
    // Nothing but the strip owned the thumbnail, so it is gone once the tap is over.
    EXPECT_FALSE(thumbnail);
}

TEST_F(Events, StoppingSparesTheSameObjectsListenersUnlessItIsImmediate) {
    Sprite& pad = addPad(root, "pad");
    // Both stoppers are registered before the noting listeners and thus run first. For the press
    // the pad's own note follows and the root's does not; for the release neither does. The click
    // is an event of its own and reaches both.
    pad.addEventListener(MouseEvent::MOUSE_DOWN, {this, [](Event& e) { e.stopPropagation(); }});
    pad.addEventListener(MouseEvent::MOUSE_UP,
                         {this, [](Event& e) { e.stopImmediatePropagation(); }});
    for (const auto type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK}) {
        for (Sprite* each : {&pad, &root}) {
            each->addEventListener(type, noting(each->name() + " " + std::string(type)));
        }
    }
    drive->tap("pad");
    EXPECT_THAT(notes, ElementsAre("pad mouseDown", "pad click", "root click"));
}

TEST_F(Events, AClickNeedsPressAndReleaseOnOneObjectAndIsDecidedBeforeTheRelease) {
    Sprite& left = addPad(root, "left");
    addPad(root, "right", {200, 0, 99, 99});
    root.addEventListener(MouseEvent::CLICK,
                          {this, [&](Event& event) { notes.push_back(event.target->name()); }});
    stage().pressPointer({50, 50});
    // The release lands on the other pad, so neither of them is clicked.
    stage().releasePointer({250, 50});
    EXPECT_THAT(notes, IsEmpty());

    // The cover lies over the pad by the time the release has been handled. The click must still
    // name "left", as its target was fixed before.
    left.addEventListener(MouseEvent::MOUSE_UP, {this, [&] { addPad(root, "cover"); }});
    drive->tap("left");
    EXPECT_THAT(notes, ElementsAre("left"));
}

TEST_F(Events, HoveringSendsOutThenOverAndShowsTheHandInsideAButton) {
    Sprite& left = addPad(root, "left");
    Sprite& button = root.add<Sprite>("button");
    button.setButtonMode(true);
    addPad(button, "right", {200, 0, 99, 99})
        .addEventListener(MouseEvent::MOUSE_OVER, noting("in"));
    left.addEventListener(MouseEvent::MOUSE_OUT, noting("out"));
    stage().movePointer({50, 50});
    EXPECT_FALSE(stage().showsHandCursor());
    stage().movePointer({250, 50});
    // Moving within the same pad sends nothing, so "in" is noted once.
    stage().movePointer({251, 50});
    EXPECT_THAT(notes, ElementsAre("out", "in"));
    // The pad itself is no button; the hand comes from the parent that has button mode set.
    EXPECT_TRUE(stage().showsHandCursor());
    stage().pointerLeft();
    EXPECT_FALSE(stage().showsHandCursor());
}

TEST_F(Events, AFailureEndsOnlyItsHandlerAndIsCounted) {
    // Asking for a missing child fails inside the handler, and the next listener must still run.
    root.addEventListener("e", {this, [&] { notes.push_back(root.child("gone").name()); }});
    root.addEventListener("e", noting("next"));
    root.dispatchEvent("e");
    EXPECT_THAT(notes, ElementsAre("next"));
    EXPECT_THAT(droppedFailures(), ElementsAre(HasSubstr("gone")));
    EXPECT_TRUE(logged("gone"));
}

using Lifetime = Events;

TEST_F(Lifetime, WhatAHandlerRemovesDiesAfterTheOutermostDispatch) {
    const Weak<Sprite> clip = &root.add<Sprite>("clip");
    components().provide("part", std::make_shared<Tracked>());
    const Weak<Tracked> component = components().find("part");
    clip->addEventListener("inner", {clip.get(), [&] {
                                         // The running handler is stored in the clip itself, so
                                         // destroying the clip here would destroy the code being
                                         // run. The removal therefore takes effect after the outer
                                         // dispatch, not already after the inner one.
                                         clip->removeFromParent();
                                         components().remove("part");
                                     }});
    root.addEventListener("outer", {this, [&] {
                                        clip->dispatchEvent("inner");
                                        EXPECT_TRUE(clip && component);
                                    }});
    root.dispatchEvent("outer");
    EXPECT_FALSE(clip || component);
}

TEST_F(Lifetime, AListenerDiesWithItsOwnerEvenInTheMiddleOfADispatch) {
    auto owner = std::make_unique<Tracked>();
    // The owner dies after the dispatch has begun but before its listener's turn, so that listener
    // must be skipped instead of being run from an earlier snapshot.
    root.addEventListener("e", {this, [&] { owner.reset(); }});
    root.addEventListener("e", {owner.get(), [&] { notes.emplace_back("ghost"); }});
    root.dispatchEvent("e");
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Lifetime, APlacedChildThatCodeRemovedComesBackOnlyWithItsSpan) {
    auto& clip = root.add<MovieClip>("clip", 3);
    // The child spans frames 1 to 2 of 3. Moving from 1 to 2 stays inside the span and must not
    // bring it back; leaving to 3 and returning to 2 starts the span anew.
    clip.place(1, 2, "hint", [] { return std::make_shared<Sprite>(); });
    clip.child("hint").removeFromParent();
    clip.gotoAndStop(2);
    EXPECT_FALSE(clip.findChild("hint"));
    clip.gotoAndStop(3);
    clip.gotoAndStop(2);
    EXPECT_TRUE(clip.findChild("hint"));
}

TEST_F(Lifetime, AComponentMayLookAtTheStageAsTheRunEnds) {
    struct Looker : Tracked {
        explicit Looker(bool& sawEmptyStage) : saw(sawEmptyStage) {}
        ~Looker() override { saw = stage().children().empty(); }
        bool& saw;
    };
    // Declared outside the component, because the destructor writes through a reference as the run
    // ends.
    bool sawEmptyStage = false;
    components().provide("looker", std::make_shared<Looker>(sawEmptyStage));
    // Ending the run clears the stage first and then destroys the component, which may therefore
    // still call stage() and finds it empty.
    drive.reset();
    EXPECT_TRUE(sawEmptyStage);
}

}  // namespace
}  // namespace qf
