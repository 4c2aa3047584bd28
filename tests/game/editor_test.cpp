/*
 * Plays the editor through taps, pointer moves and pad presses, then compares the figure on the
 * stage, the character's record, the panel's frame and the sounds started. The tests enter with
 * startInEditor(), inherited from the fixture's base, and the helpers here read tints and glows or
 * answer the reset dialog. A worn item shows both as an entry in the record and as the figure's
 * shown item; for a part taken off the entry is 0 and shownItem() gives one more than the number
 * of items.
 */
#include "game/clips/picker_page.h"
#include "game/clips/thumbnail.h"
#include "runtime/core/dispatch.h"
#include "support/play_test.h"

namespace qf {
namespace {

class Dressing : public PlayTest {
protected:
    std::optional<Rgb> tintOf(std::string_view part) const {
        return figure().child(std::string(part) + ".p.c1").colorTransform().tint();
    }

    // Looks at the panel page now in sight, so the same number means another item after a change
    // of tab.
    bool glows(int item) const {
        return !drive->get(inPanel("mc_clip1." + partName(item))).filters().empty();
    }

    void answerReset(std::string_view button) {
        pressBar("reset_btn");
        drive->tap("zc_mc." + std::string(button));
        drive->wait(kSettleMs);
    }
};

TEST_F(Dressing, EveryItemOfBothFiguresCanBeReachedAndPicked) {
    int picked = 0;
    for (const Figure who : kFigures) {
        startInEditor(who);
        for (const Category& category : wardrobeOf(who).categories) {
            // The boy's second hair follows the first, as a later test shows, and would count the
            // same items twice.
            if (who == Figure::Boy && category.number == kHair2) continue;
            for (int item = 1; item <= category.items; ++item, ++picked) {
                pick(category.number, item);
                ASSERT_EQ(figure().shownItem(category.number), item) << category.folder;
            }
        }
        // Only the page of the boy's hats asks for more than it holds.
        EXPECT_THAT(droppedFailures(), testing::Each("\"headwear\" has no child \"p11\""));
    }
    // The 644 items of the girl and the 240 of the boy, the totals the art tests expect of the
    // files.
    EXPECT_EQ(picked, 884);
}

TEST_F(Dressing, ASecondTapTakesAPartOffUnlessItIsOneThatStays) {
    struct Case {
        Figure figure;
        int category;
        bool stays;
        bool opensPalette;
    };
    for (const Case& each :
         {Case{Figure::Girl, 13, false, false}, Case{Figure::Girl, 12, true, false},
          Case{Figure::Girl, 11, false, true}, Case{Figure::Girl, 1, true, true},
          Case{Figure::Girl, 14, false, false}, Case{Figure::Boy, 10, true, false},
          Case{Figure::Boy, 13, false, false}, Case{Figure::Boy, 3, false, true}}) {
        SCOPED_TRACE(each.category);
        startInEditor(each.figure);
        pick(each.category, 3);
        // The first pick puts item 3 on; the second takes it off or, for a part that stays,
        // changes nothing.
        pick(each.category, 3);
        const int off = figure().wardrobe().category(each.category).items + 1;
        EXPECT_EQ(record()[each.category], each.stays ? 3 : 0);
        EXPECT_EQ(figure().shownItem(each.category), each.stays ? 3 : off);
        EXPECT_EQ(drive->canTap("colorP"), each.opensPalette);
    }
}

TEST_F(Dressing, TheItemPickedIsTheOneUnderThePointerAtTheRelease) {
    startInEditor(Figure::Girl);
    const DisplayObject& pressed = drive->get(bringIntoSight(13, 1));
    const DisplayObject& released = drive->get(inPanel("mc_clip1.lips.p4"));
    stage().pressPointer(pressed.localToGlobal({0, 0}));
    stage().releasePointer(released.localToGlobal({0, 0}));
    EXPECT_EQ(record()[13], 4);
}

TEST_F(Dressing, ATabPressClicksUnlessTheGirlsFacePanelShowsItAlready) {
    for (const EditorPage& page : editorPages()) {
        SCOPED_TRACE(page.label);
        startInEditor(page.figure);
        if (!page.isFacePage()) pressBar("next_btn");
        const auto clicksOf = [&](int tab) {
            const int before = mixer().timesStarted(click1_snd);
            openTab(tab);
            EXPECT_EQ(game().panel().currentFrame(), tab);
            return mixer().timesStarted(click1_snd) - before;
        };
        // Pressing the tab already open stays silent on the girl's face page alone.
        EXPECT_EQ(clicksOf(page.openingTab), page.frame == kGirlFacePage ? 0 : 1);

        // From the colour page every tab is another one, its own included.
        const Wardrobe& wardrobe = wardrobeOf(page.figure);
        // Picking an item of a recolourable part is what opens the colour page, so each editor
        // page needs such a tab.
        const auto tinted = std::ranges::find_if(
            page.tabs, [&](const Tab& tab) { return wardrobe.isRecolourable(tab.category()); });
        pick(tinted->category(), 1);
        ASSERT_EQ(game().panel().currentFrame(), game().panel().totalFrames());
        EXPECT_EQ(clicksOf(static_cast<int>(tinted - page.tabs.begin()) + 1), 1);
    }
}

TEST_F(Dressing, ATabGlowsWhileThePointerIsOverItSelectedOrNot) {
    startInEditor(Figure::Boy);
    for (const int tab : {1, 4}) {
        const DisplayObject& button = drive->get(inPanel("ctrl_mc" + std::to_string(tab)));
        stage().movePointer(drive->pressPoint(inPanel("ctrl_mc" + std::to_string(tab))));
        EXPECT_FALSE(button.filters().empty()) << tab;
        stage().movePointer({640, 700});
        EXPECT_TRUE(button.filters().empty()) << tab;
    }
}

TEST_F(Dressing, TheWornItemGlowsAlsoWhenItsPageIsShownAgain) {
    startInEditor(Figure::Girl);
    pick(13, 1);
    pick(13, 2);
    EXPECT_FALSE(glows(1));
    EXPECT_TRUE(glows(2));
    openTab(1);
    EXPECT_FALSE(glows(2));
    openTab(6);
    EXPECT_TRUE(glows(2));
}

TEST_F(Dressing, APadButtonGlowsYellowOnlyWhileThePointerIsOverIt) {
    const Filter yellowGlow{
        .color = 0xffff00, .blurX = 15, .blurY = 15, .strength = 2, .quality = 3};
    startInEditor(Figure::Girl);
    pick(12, 2);
    for (int number = 1; number <= 8; ++number) {
        SCOPED_TRACE(number);
        const std::string path = inPanel("pad." + partName(number));
        auto& button = drive->get(path);
        // The odd filter shows that hovering replaces what was there instead of adding to it.
        button.setFilters({Filter{.color = 0x123456}});
        stage().movePointer(drive->pressPoint(path));
        EXPECT_THAT(button.filters(), testing::ElementsAre(yellowGlow));
        stage().movePointer({0, 0});
        EXPECT_THAT(button.filters(), testing::IsEmpty());
    }
}

TEST_F(Dressing, TheGlowFollowsALoadAResetAndAQuickLoad) {
    startInEditor(Figure::Girl);
    pick(11, 1);
    save(1);
    drive->tap("btnSave");
    pick(11, 2);
    load(1);
    EXPECT_TRUE(glows(1));
    EXPECT_FALSE(glows(2));
    openTab(1);
    openTab(4);
    answerReset("yes_btn");
    EXPECT_FALSE(glows(1));
    openTab(1);
    openTab(4);
    drive->tap("btnLoad");
    EXPECT_TRUE(glows(1));
}

TEST_F(Dressing, CompanionsAndHoldersFollowTheirPartsAndKeepWhatTheyHold) {
    startInEditor(Figure::Girl);
    // 14 and 15 go on before 9 and 11, so their holders change frame with something already
    // inside. p14 then follows 9 to frame 12 and p15 follows 11 to frame 7, while p14.p stays at
    // 5.
    for (const auto& [category, item] : {std::pair{14, 5}, {15, 4}, {9, 12}, {11, 7}, {4, 3}}) {
        pick(category, item);
    }
    const auto frameOf = [&](std::string_view path) {
        return figure().child<MovieClip>(path).currentFrame();
    };
    EXPECT_EQ(frameOf("p9n"), 12);
    EXPECT_EQ(frameOf("p14"), 12);
    EXPECT_EQ(frameOf("p14.p"), 5);
    EXPECT_EQ(frameOf("p15"), 7);
    // The held clip of 15 stands one frame past its item number, 5 for item 4.
    EXPECT_EQ(frameOf("p15.p"), 5);
    EXPECT_EQ(frameOf("p4n"), 3);
}

TEST_F(Dressing, ThePaletteTintsThePartWithTheColourUnderThePointer) {
    startInEditor(Figure::Girl);
    pick(kHair1, 2);
    const Image before = scene();
    const Rgb green = paint({200, 260});
    EXPECT_EQ(tintOf("p1"), green);
    EXPECT_EQ(tintOf("p1n"), green);
    // The girl's two hair parts keep separate tints, while the boy's, further down, share one.
    EXPECT_EQ(tintOf("p2"), std::nullopt);
    EXPECT_NE(scene(), before);

    pick(kHair1, 1);
    EXPECT_EQ(tintOf("p1"), std::nullopt);
    paint({20, 20});
    EXPECT_EQ(tintOf("p1n"), std::nullopt);

    pick(kDress, 1);
    drive->tap("colorBack");
    EXPECT_EQ(game().panel().currentFrame(), 3);

    startInEditor(Figure::Boy);
    pick(kHair1, 4);
    const Rgb pink = paint({440, 440});
    EXPECT_EQ(figure().shownItem(kHair2), 4);
    EXPECT_EQ(tintOf("p1"), pink);
    EXPECT_EQ(tintOf("p2"), pink);
}

TEST_F(Dressing, TheColourBackButtonLeadsOnlyToTheTabOfARecolourablePart) {
    startInEditor(Figure::Boy);
    pick(5, 2);
    const int colourPage = game().panel().totalFrames();
    // Written straight into the character, since 4 stands for a part that cannot be recoloured and
    // picking it would not lead to this page.
    game().character(Figure::Boy).hzFlag = 4;
    drive->tap("colorBack");
    EXPECT_EQ(game().panel().currentFrame(), colourPage);
    game().character(Figure::Boy).hzFlag = 5;
    drive->tap("colorBack");
    EXPECT_EQ(game().panel().currentFrame(), 4);
}

TEST_F(Dressing, EachPadMovesItsOwnClips) {
    struct Case {
        Figure figure;
        int category;
        std::vector<std::string_view> moved;
    };
    for (const Case& each :
         {Case{Figure::Girl, 12, {"p12.p"}}, Case{Figure::Girl, 11, {"p11.p", "p15.p"}},
          Case{Figure::Girl, 9, {"p9.p", "p9n.p"}}, Case{Figure::Girl, 14, {"p14.p.a"}},
          Case{Figure::Girl, 2, {"p1", "p2", "p1n"}}, Case{Figure::Boy, 7, {"p7.p"}},
          Case{Figure::Boy, 1, {"p1.p", "p2.p"}}}) {
        startInEditor(each.figure);
        bringIntoSight(each.category, 1);
        const Sprite& first = figure().child(each.moved.front());
        const Point home{first.x(), first.y()};
        // Buttons 1 and 2 move up and down, 3 and 4 left and right, one unit a press: three up and
        // one down give y - 2, one left and two right give x + 1. Two of 5 against one of 6 add
        // one step of 0.1 to the scale, and three of 7 against one of 8 leave two turns of 5
        // degrees.
        nudge({1, 1, 1, 2, 3, 4, 4, 5, 5, 6, 7, 7, 7, 8});
        for (const std::string_view path : each.moved) {
            const Sprite& clip = figure().child(path);
            EXPECT_EQ((Point{clip.x(), clip.y()}), (Point{home.x + 1, home.y - 2})) << path;
            EXPECT_NEAR(clip.scaleY(), 1.1, 1e-9) << path;
            EXPECT_EQ(clip.rotation(), 10) << path;
        }
    }
}

TEST_F(Dressing, ScalingEndsAtItsBoundsAndANewHairUndoesTheHairPad) {
    startInEditor(Figure::Girl);
    pressBar("next_btn");
    // Ten steps of 0.1 already reach 2 from 1, and fifteen bring 2 down to 0.5; the further
    // presses must have no effect on the scale.
    for (int press = 0; press < 15; ++press) nudge({5, 1});
    EXPECT_NEAR(figure().child("p2").scaleX(), 2, 1e-9);
    for (int press = 0; press < 25; ++press) nudge({6});
    EXPECT_NEAR(figure().child("p2").scaleX(), 0.5, 1e-9);

    pick(kHair2, 1);
    // Choosing the second hair puts back the first hair's clips as well, at scale 1 without
    // rotation.
    for (const char* hair : {"p1", "p1n", "p2"}) {
        EXPECT_EQ(figure().child(hair).matrix(), (Matrix{1, 0, 0, 1, -348.25, 34}));
    }
}

TEST_F(Dressing, TheEyesAloneBoundTheScaleOfTheEyesAndTheLens) {
    startInEditor(Figure::Girl);
    Sprite& eyes = figure().child("p11.p");
    Sprite& lens = figure().child("p15.p");
    // The eyes start just above the lower bound of 0.5 and the lens already below it. The first
    // press shrinks both, as only the eyes are compared with the bound; the second finds the eyes
    // at 0.45 and moves neither, yet the sound still plays.
    eyes.setScale(0.55);
    lens.setScale(0.45);
    const int swipes = mixer().timesStarted(rotate_snd);
    nudge({6});
    EXPECT_NEAR(eyes.scaleX(), 0.45, 1e-9);
    EXPECT_NEAR(lens.scaleY(), 0.35, 1e-9);
    nudge({6});
    EXPECT_NEAR(eyes.scaleX(), 0.45, 1e-9);
    EXPECT_NEAR(lens.scaleY(), 0.35, 1e-9);
    EXPECT_EQ(mixer().timesStarted(rotate_snd) - swipes, 2);
}

TEST_F(Dressing, AResetTakesOffOnlyItsPagesPartsAndOnlyAfterAYes) {
    startInEditor(Figure::Girl);
    pick(kHair1, 2);
    pick(12, 3);
    pressBar("wall_btn");
    answerReset("no_btn");
    EXPECT_EQ(record()[12], 3);

    // An answer counts only once the dialog has come to rest.
    drive->tap("reset_btn");
    drive->waitTicks(12);
    drive->tap("zc_mc.yes_btn");
    EXPECT_EQ(record()[12], 3);
    drive->wait(kSettleMs);
    drive->tap("zc_mc.yes_btn");
    // Part 12 and the backdrop belong to the page being reset, while the hair belongs to the other
    // one and stays until that is reset below.
    EXPECT_EQ(record(), (CharacterRecord{15, 2}));
    EXPECT_EQ(game().backdrop().currentFrame(), 1);

    drive->wait(kSettleMs);
    pressBar("next_btn");
    answerReset("yes_btn");
    EXPECT_EQ(record(), kNewCharacter);
}

TEST_F(Dressing, TheHairsTwoLayersStillFitAfterAResetAndAQuickLoad) {
    startInEditor(Figure::Girl);
    pick(kHair1, 2);
    pressBar("back_btn");
    drive->tap("btnSave");
    pressBar("next_btn");
    // Growing and turning the hair after the save would show up a layer that the reset or the load
    // forgot.
    nudge({5, 7});
    answerReset("yes_btn");
    pressBar("back_btn");
    drive->tap("btnLoad");
    ASSERT_EQ(figure().shownItem(kHair1), 2);
    EXPECT_EQ(figure().child("p1n").matrix(), figure().child("p1").matrix());
}

TEST_F(Dressing, TheBackdropButtonGoesRoundAllTwelve) {
    startInEditor(Figure::Boy);
    for (const int expected : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1}) {
        drive->tap("wall_btn");
        EXPECT_EQ(game().backdrop().currentFrame(), expected);
        // The record must follow the backdrop, also when it wraps from 12 to 1.
        EXPECT_EQ(record()[kBackdropEntry], expected);
    }
}

TEST_F(Dressing, ASpareDressPageRegistersWhatItHoldsAndStopsThere) {
    startInEditor(Figure::Girl);
    for (const PickerRange& range : kSpareDressPages) {
        // Failures of earlier pages may already be in the list, so only the increase counts.
        const std::size_t failures = droppedFailures().size();
        auto& page = game().add<PickerPage>("spare", game(), range, std::array{0.0}, 3, 410);
        ASSERT_EQ(std::ssize(page.children()), range.held);
        for (int item = range.first; item < range.first + range.held; ++item) {
            EXPECT_EQ(page.child<Thumbnail>(partName(item)).n, item);
        }
        // A page looks for ten items and stops at the first one missing, so a shorter range gives
        // one failure, not one per gap.
        EXPECT_EQ(droppedFailures().size() - failures, range.held < 10 ? 1U : 0U);
    }
}

}  // namespace
}  // namespace qf
