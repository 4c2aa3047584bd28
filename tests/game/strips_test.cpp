/*
 * Drags, flings, taps and steps the editor's strip of thumbnails and checks where it comes to
 * rest. A test opens a figure's page, sends pointer events in stage coordinates, lets ticks or
 * milliseconds pass, and then compares strip().x(), which falls as the strip moves left, or the
 * player's record. Coasting needs time to pass, so the length of each wait is part of the expected
 * number.
 */
#include "runtime/core/dispatch.h"
#include "support/play_test.h"

namespace qf {
namespace {

class Strip : public PlayTest {
protected:
    /// A point on the first row of thumbnails.
    static constexpr Point kGrip{1100, 160};

    // The moves are relative steps and add up: {-30, -5} ends 35 to the left of kGrip. No time
    // passes between press and release, and releaseY allows letting go away from the strip.
    void drag(std::initializer_list<double> moves, double releaseY = kGrip.y) {
        Point pointer = kGrip;
        stage().pressPointer(pointer);
        for (const double move : moves) {
            pointer.x += move;
            stage().movePointer(pointer);
        }
        stage().releasePointer({pointer.x, releaseY});
    }
};

TEST_F(Strip, APressIsATapOnlyWhileItIsShortAndStaysClose) {
    struct Case {
        double heldMs;
        double moved;
        bool picks;
    };
    startInEditor(Figure::Girl);
    openTab(6);
    // A tap may last 200 ms and stray by 9, but not by 10, and 241 ms is too long even without
    // moving. Whatever is no tap counts as a swipe and plays rotate_snd once.
    for (const Case& each : {Case{200, 9, true}, Case{200, 10, false}, Case{241, 0, false}}) {
        const int before = record()[13];
        const int swipes = mixer().timesStarted(rotate_snd);
        stage().pressPointer(kGrip);
        drive->wait(each.heldMs);
        stage().releasePointer({kGrip.x + each.moved, kGrip.y});
        EXPECT_EQ(record()[13] != before, each.picks) << each.heldMs << " ms, " << each.moved;
        EXPECT_EQ(mixer().timesStarted(rotate_snd) - swipes, each.picks ? 0 : 1);
    }
}

TEST_F(Strip, AFlingCoastsToAStopWithinTheBounds) {
    startInEditor(Figure::Girl);
    drag({-37});
    drive->wait(1000);
    // The strip starts at 240, follows the pointer by 37 and coasts another 88, which leaves it at
    // 115.
    EXPECT_EQ(strip().x(), 240 - 37 - 88);

    drag({-250});
    drive->waitTicks(4);
    // Three ticks at 200 and one at 190 add 790 to the drag itself: 115 - 250 - 790 = -925.
    EXPECT_EQ(strip().x(), 115 - 250 - 3 * 200 - 190);
    drive->wait(1000);
    EXPECT_EQ(strip().x(), -1810);
    // The strip already lies on its bound, so dragging further the same way must not shift it at
    // all.
    drag({-20});
    EXPECT_EQ(strip().x(), -1810);
}

TEST_F(Strip, AReleaseAnywhereEndsTheDragAndTheNextTapCounts) {
    startInEditor(Figure::Girl);
    drag({-30, -5}, 10);
    drive->wait(500);
    const double rest = strip().x();
    // A pointer that moves after the release must no longer pull the strip along, even though the
    // release happened at height 10, far from the grip.
    stage().movePointer({900, 300});
    EXPECT_EQ(strip().x(), rest);
    drive->tap(inPanel("mc_clip1.p2"));
    EXPECT_EQ(record()[11], 2);
}

TEST_F(Strip, ATapStopsOnlyTheBoysStripAndNoSpeedIsLeftForAnotherTab) {
    for (const Figure who : kFigures) {
        startInEditor(who);
        openTab(6);
        drag({-80});
        drive->waitTicks(1);
        // The strip is still coasting here. The tap halts it for the boy, while the girl's strip
        // moves on in the next tick.
        drive->tap(kGrip);
        const double tapped = strip().x();
        drive->waitTicks(1);
        EXPECT_EQ(strip().x() == tapped, who == Figure::Boy);

        openTab(1);
        const double start = strip().x();
        // The pointer is held without moving, so any shift within the three ticks would be speed
        // left over from the other tab.
        stage().pressPointer(kGrip);
        drive->waitTicks(3);
        EXPECT_EQ(strip().x(), start);
    }
}

TEST_F(Strip, TheStepperGoesToTheNeighbouringStopAndWraps) {
    struct Case {
        double from;
        const char* button;
        double to;
    };
    startInEditor(Figure::Girl);
    openTab(1);
    // From between two stops the buttons go to the nearest stop on their side: -600 leads to -925
    // or back to -475, not a fixed distance on. Past either end they wrap, between -25 and -1825.
    // From 0, to the right of the first stop, next_btn changes nothing.
    for (const Case& each :
         {Case{-25, "next_btn", -475}, Case{-600, "next_btn", -925}, Case{-600, "prev_btn", -475},
          Case{-925, "prev_btn", -475}, Case{-25, "prev_btn", -1825}, Case{-1825, "next_btn", -25},
          Case{0, "next_btn", 0}}) {
        strip().setX(each.from);
        drive->tap(inPanel(each.button));
        EXPECT_EQ(strip().x(), each.to) << each.button << " from " << each.from;
    }
}

TEST_F(Strip, AFaceScreenOpensOnTheEyesWithTheEyesTabsBounds) {
    for (const Figure who : kFigures) {
        startInEditor(who);
        const Tab& eyes = *game().page().tabAt(4);
        EXPECT_EQ(game().character(who).hzFlag, figure().wardrobe().eyes);
        // Four moves of 600 are meant to overshoot, so the resting place is the bound itself.
        // Despite its name, rightX is the limit for a strip pulled to the left.
        drag({-600, -600, -600, -600});
        drive->wait(kSettleMs);
        EXPECT_EQ(strip().x(), eyes.rightX);
        drag({600, 600, 600, 600});
        drive->wait(kSettleMs);
        EXPECT_EQ(strip().x(), eyes.leftX);
    }
}

TEST_F(Strip, APagesFirstStripWaitsAMomentAndATabChangeMeanwhileHandsTheNewOneOver) {
    // Looks the clip up anew at each call, so that comparing it with an earlier pointer shows
    // whether the clip was replaced.
    const auto host = [this] { return &game().panel().child<MovieClip>("p"); };
    startInEditor(Figure::Girl);
    drive->tap("bar_mc.next_btn");
    MovieClip* first = host();
    // Frame 2 is the waiting state. After the wait the same clip must stand on frame 1, with its
    // strip in place.
    EXPECT_EQ(first->currentFrame(), 2);
    drive->wait(kSettleMs);
    EXPECT_EQ(host(), first);
    EXPECT_EQ(first->currentFrame(), 1);
    EXPECT_EQ(strip().x(), 2);

    pressBar("back_btn");
    drive->tap("bar_mc.next_btn");
    ASSERT_EQ(host()->currentFrame(), 2);
    // Choosing a tab during the wait brings its strip at once, without the pause.
    drive->tap(inPanel("ctrl_mc2"));
    EXPECT_EQ(host()->currentFrame(), 1);
    EXPECT_EQ(strip().x(), -7);
    drive->wait(kSettleMs);
    // By now the time of the first strip has passed as well. A pick that reaches the record shows
    // that the new strip is the one in use.
    pick(kHair2, 1);
    EXPECT_EQ(record()[kHair2], 1);
}

TEST_F(Strip, APageLeftWhileItsFirstStripWaitsHandsThatStripToNobody) {
    for (const auto& [away, reached] :
         {std::pair{"back_btn", kBoyFacePage}, std::pair{"show_btn", kBoyResult}}) {
        startInEditor(Figure::Boy);
        drive->tap("bar_mc.next_btn");
        ASSERT_EQ(game().panel().child<MovieClip>("p").currentFrame(), 2);
        drive->tap("bar_mc." + std::string(away));
        // This waits beyond the moment at which the strip would have been handed over. A hand-over
        // to a page that is gone would show up among the dropped failures.
        drive->wait(kSettleMs);
        EXPECT_EQ(game().currentFrame(), reached);
        EXPECT_THAT(droppedFailures(), testing::IsEmpty()) << away;
    }
}

TEST_F(Strip, TwoBoundsLieInsideTheirStopsSoAPressedStripIsPutOnTheBound) {
    struct Case {
        Figure figure;
        int tab;
        /// Whether the stepper goes round to the last stop first.
        bool toLastStop;
        double stop;
        double bound;
    };
    // The girl's last stop, -1540, lies 10 beyond the bound of -1530, and the boy's first stop, 2,
    // lies 4 beyond -2. The stepper may rest there, but a press moves the strip to the bound
    // within one tick, even if the pointer stays still.
    for (const Case& each :
         {Case{Figure::Girl, 3, true, -1540, -1530}, Case{Figure::Boy, 5, false, 2, -2}}) {
        startInEditor(each.figure);
        openTab(each.tab);
        if (each.toLastStop) drive->tap(inPanel("prev_btn"));
        EXPECT_EQ(strip().x(), each.stop);
        stage().pressPointer(kGrip);
        drive->waitTicks(1);
        EXPECT_EQ(strip().x(), each.bound);
        stage().releasePointer(kGrip);
    }
}

TEST_F(Strip, ATabReopensWhereItsLastTapLeftItWithoutTheFraction) {
    startInEditor(Figure::Boy);
    pressBar("next_btn");
    // The first stop is 3.15, as the stepper shows further down, but a tab opens on the whole
    // number.
    EXPECT_EQ(strip().x(), 3);
    pick(kHair1, 5);
    drive->tap("colorBack");
    EXPECT_EQ(strip().x(), -460);

    drive->tap(inPanel("prev_btn"));
    EXPECT_EQ(strip().x(), 3.15);
    pressBar("back_btn");
    pressBar("next_btn");
    // The stepper moved the strip without changing the remembered place, so the tab comes back
    // where the pick left it.
    EXPECT_EQ(strip().x(), -460);
}

TEST_F(Strip, DraggingReachesTheLastItemOfEveryTab) {
    for (const EditorPage& page : editorPages()) {
        startInEditor(page.figure);
        if (!page.isFacePage()) pressBar("next_btn");
        for (int tab = 1; page.tabAt(tab); ++tab) {
            openTab(tab);
            // Three flings with time to coast must be enough to bring the far end of any tab into
            // view.
            for (int fling = 0; fling < 3; ++fling) {
                drag({-250});
                drive->wait(1000);
            }
            const Category& last =
                figure().wardrobe().category(page.tabAt(tab)->shelves.back().category);
            // Parts are numbered from 1, so the number of items is also the number of the last
            // one.
            const std::string path = inPanel(std::string(last.folder) + "." + partName(last.items));
            EXPECT_TRUE(drive->canTap(path)) << page.label << " " << path;
        }
    }
}

}  // namespace
}  // namespace qf
