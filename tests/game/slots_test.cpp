/*
 * Checks the numbered save slots from both sides: what a save writes to the log2 store on disk,
 * and what a load brings back to the figure. A typical test picks, paints and nudges parts, saves,
 * starts the editor afresh and loads, then compares scenes pixel by pixel or reads the JSON keys.
 * Tints need the most care, since a slot keeps a flag and a colour number for a part, and the flag
 * decides whether the number counts. The last tests damage slots or refuse writes and expect the
 * rest to stay as it was.
 */
#include "runtime/core/dispatch.h"
#include "runtime/io/json.h"
#include "runtime/io/store.h"
#include "support/play_test.h"

namespace qf {
namespace {

class SaveSlots : public PlayTest {
protected:
    // Points handed to paint, which returns the colour it laid on. The tests compare with that
    // colour rather than with a fixed value.
    static constexpr Point kRed{20, 250};
    static constexpr Point kBlue{300, 250};
    static constexpr Point kBlack{20, 80};

    File storeFile() const { return File(dataDir / "stores/log2.json"); }
    // With no file yet, this gives an empty object instead of failing.
    Json onDisk() const { return parseJson(storeFile().read().value_or("{}")).value(); }

    /// The colour that the girl's slot holds on disk for a part such as "eye".
    std::optional<Rgb> storedColour(const std::string& part, int slot) const {
        const Json store = onDisk();
        const std::string digit = std::to_string(slot);
        if (store.at(part + "color_change" + digit) == false) return std::nullopt;
        return store.at("get_" + part + "color_num" + digit).get<Rgb>();
    }

    // Drawn on white at a fixed size, so two thumbnails can be compared as whole images.
    Image thumbnail(int slot) const {
        Image image(260, 430, 0xffffff);
        image.draw(drive->get(slotButton(slot) + ".save_mc"));
        return image;
    }

    /// Picks, recolours and nudges each category that allows it, apart from those left off.
    void dressUp(std::initializer_list<int> leftOff) {
        const Wardrobe& wardrobe = figure().wardrobe();
        for (const Category& category : wardrobe.categories) {
            // The boy's back hair is left out of the round.
            const bool backHair = wardrobe.figure == Figure::Boy && category.number == kHair2;
            if (backHair || std::ranges::count(leftOff, category.number) > 0) continue;
            pick(category.number, 2);
            if (wardrobe.isRecolourable(category.number)) {
                paint(category.number == kDress ? kBlack : kRed);
                // The colours have to be closed before the panel is searched, because the pad is
                // reached from behind them.
                drive->tap("colorBack");
            }
            if (game().panel().findChild("pad")) nudge({1, 4, 4, 5, 7});
        }
        pressBar("wall_btn");
    }
};

TEST_F(SaveSlots, ACharacterComesBackAfterARestartPaintingTheSamePixels) {
    struct Case {
        Figure figure;
        std::initializer_list<int> leftOff;
    };
    int slot = 0;
    // Each figure is tried fully dressed and with some categories left off, so that a missing part
    // also has to survive the save.
    for (const Case& each : {Case{Figure::Girl, {}}, Case{Figure::Girl, {2, 3, 9, 14, 15}},
                             Case{Figure::Boy, {}}, Case{Figure::Boy, {1, 5, 8, 13}}}) {
        // This line also advances the slot, giving the four cases slots 1 to 4. Without it they
        // would all ask for slot 0.
        SCOPED_TRACE(++slot);
        startInEditor(each.figure);
        dressUp(each.leftOff);
        // A load ends on the second page, so the picture to compare with has to be taken there
        // too.
        if (game().page().isFacePage()) pressBar("next_btn");
        const Image before = scene();
        save(slot);
        const Image thumbnailBefore = thumbnail(slot);

        startInEditor(each.figure);
        EXPECT_EQ(thumbnail(slot), thumbnailBefore);
        pressBar("next_btn");
        // A fresh character must look different here, or the match after the load would prove
        // nothing.
        ASSERT_NE(scene(), before);
        load(slot);
        EXPECT_FALSE(game().page().isFacePage());
        EXPECT_EQ(scene(), before);
    }
}

TEST_F(SaveSlots, ASaveIsOnDiskAtOnceUnderItsExactKeys) {
    startInEditor(Figure::Girl);
    pick(11, 3);
    const Rgb red = paint(kRed);
    drive->tap("save_btn");
    drive->tap(slotButton(3));

    Json girl = onDisk();
    // Ten parts with five numbers each. They are checked in a later test, so they are taken out
    // before the exact comparison of the rest.
    EXPECT_EQ(girl.at("alter_arr3").size(), 50U);
    girl.erase("alter_arr3");
    // The entries of chnge_arr3 sit one below their category: the 3 picked for category 11 is at
    // index 10. Eyes alone were painted, so theirs is the one colour number written.
    EXPECT_EQ(girl,
              Json({{"star3", true},
                    {"la3", true},
                    {"bg3", 1},
                    {"chnge_arr3", {61, 61, 61, 37, 13, 25, 13, 61, 41, 61, 3, 61, 61, 21, 21, 1}},
                    {"eyecolor_change3", true},
                    {"get_eyecolor_num3", red},
                    {"hair1color_change3", false},
                    {"hair2color_change3", false},
                    {"dresscolor_change3", false}}));

    // The girl's run is ended and its store removed, so the keys read below come from the boy's
    // save alone.
    drive.reset();
    std::filesystem::remove(storeFile().nativePath());
    startInEditor(Figure::Boy);
    save(2);
    std::vector<std::string> keys;
    const Json boy = onDisk();
    for (const auto& entry : boy.items()) keys.push_back(entry.key());
    // The boy has no flag for a second hair colour, and with nothing painted no colour number is
    // written either.
    EXPECT_THAT(keys, testing::UnorderedElementsAre(
                          "star2a", "chnge_arr2a", "alter2_arr2", "boy_bg2", "boy_eyecolor_change2",
                          "boy_hair1color_change2", "boy_dresscolor_change2"));
}

TEST_F(SaveSlots, AUsedSlotIsOverwrittenOnlyAfterAYes) {
    startInEditor(Figure::Girl);
    save(1);
    const Json first = onDisk();
    pick(12, 5);
    drive->tap("save_btn");
    drive->tap(slotButton(1));
    drive->tap("over_btn.no_btn");
    drive->wait(100);
    // After a No the slot dialog is still open, which is why the slot can be tapped again without
    // going through save_btn.
    EXPECT_EQ(onDisk(), first);

    drive->tap(slotButton(1));
    drive->tap("over_btn.yes_btn");
    // Read before any tick has passed, so the new item must reach the disk at the Yes itself.
    // Category 12 is index 11.
    EXPECT_EQ(onDisk().at("chnge_arr1").at(11), 5);
    // Close stays blocked just after the overwrite and works again within ten ticks.
    EXPECT_FALSE(drive->canTap("saveMC1.close"));
    drive->waitTicks(10);
    EXPECT_TRUE(drive->canTap("saveMC1.close"));
}

TEST_F(SaveSlots, TheDialogsClickOnEveryPressButAnEmptySlotToLoadAndTheLoadDialogsClose) {
    // The rows form one sequence in which a tap acts on the dialog that an earlier row opened, so
    // their order matters. Slot 1 is filled first and slot 3 left empty to tell the two kinds of
    // load apart.
    startInEditor(Figure::Girl);
    save(1);
    for (const auto& [path, clicks] :
         {std::pair("load_btn", 1), std::pair("saveMC1.btn3", 0), std::pair("saveMC1.close", 0),
          std::pair("save_btn", 1), std::pair("saveMC1.close", 1), std::pair("load_btn", 1),
          std::pair("saveMC1.btn1", 1)}) {
        SCOPED_TRACE(path);
        const int before = mixer().timesStarted(click1_snd);
        drive->tap(path);
        EXPECT_EQ(mixer().timesStarted(click1_snd), before + clicks);
    }
}

TEST_F(SaveSlots, ASaveKeepsExactlyTheColoursThatShow) {
    startInEditor(Figure::Girl);
    pick(11, 1);
    const Rgb red = paint(kRed);
    pick(kDress, 1);
    paint(kRed);
    // Changing from the painted dress to another must drop the tint, which the save below shows.
    pick(kDress, 2);
    pick(kHair1, 1);
    const Rgb blue = paint(kBlue);
    pick(kHair1, 1);
    save(1);
    EXPECT_EQ(storedColour("eye", 1), red);
    EXPECT_EQ(storedColour("dress", 1), std::nullopt) << "another dress is untinted";
    EXPECT_EQ(storedColour("hair1", 1), blue) << "a second tap leaves the hair and its tint on";

    // A loaded colour carries over until its item changes, whatever empty slot is tapped.
    startInEditor(Figure::Girl);
    load(1);
    // Slot 4 is empty, so tapping it must not make the game forget the colours that came with slot
    // 1.
    drive->tap("load_btn");
    drive->tap(slotButton(4));
    drive->tap("saveMC1.close");
    pick(kHair1, 5);
    save(2);
    EXPECT_EQ(storedColour("eye", 2), red);
    EXPECT_EQ(storedColour("hair1", 2), std::nullopt);
    // Dropping the tint for slot 2 must not reach back into the slot it was loaded from.
    EXPECT_EQ(storedColour("hair1", 1), blue);
}

TEST_F(SaveSlots, EachNudgeHasItsPlaceInTheRecordAndOnlyTheGirlsEyesAreRounded) {
    // Two steps of the scale give 1.2000000000000002, which the girl's eyes keep as 1.2.
    constexpr double kTwoSteps = 1 + 0.1 + 0.1;
    struct Nudged {
        int category;
        std::initializer_list<int> buttons;
    };
    startInEditor(Figure::Girl);
    for (const Nudged& part :
         {Nudged{11, {5, 5, 4}}, Nudged{12, {5, 5}}, Nudged{9, {1}}, Nudged{kHair1, {3}}}) {
        pick(part.category, 2);
        if (figure().wardrobe().isRecolourable(part.category)) drive->tap("colorBack");
        nudge(part.buttons);
    }
    save(1);
    // A row of five holds the turn, the scale twice, then x and y. Buttons 5, 5, 4 on the eyes
    // give two steps of scale and one of x. The lens row takes the same steps along with the eyes
    // but keeps the unrounded scale.
    EXPECT_EQ(onDisk().at("alter_arr1").get<std::vector<double>>(),
              std::vector<double>(
                  {0, 1,         1,         -349.25, 34,     // hair 1
                   0, 1,         1,         -349.25, 34,     // hair 2, which the hair pad moves too
                   0, 1,         1,         0,       55,     // sticker
                   0, 1,         1,         0,       -1,     // face
                   0, 1,         1,         0,       -26,    // eyebrows
                   0, 1.2,       1.2,       1,       24,     // eyes
                   0, kTwoSteps, kTwoSteps, 0,       58,     // nose
                   0, 1,         1,         0,       82,     // lips
                   0, 1,         1,         0,       28,     // ear
                   0, kTwoSteps, kTwoSteps, 1,       24}));  // lens

    startInEditor(Figure::Girl);
    load(1);
    struct Placed {
        std::string_view clip;
        double scale;
        Point position;
    };
    // The loaded clips must stand where the rows say. The hair and face each have a second clip,
    // p1n and p9n, that has to move with the first.
    for (const Placed& clip :
         {Placed{"p1", 1, {-349.25, 34}}, Placed{"p1n", 1, {-349.25, 34}},
          Placed{"p9.p", 1, {0, -1}}, Placed{"p9n.p", 1, {0, -1}}, Placed{"p11.p", 1.2, {1, 24}},
          Placed{"p15.p", kTwoSteps, {1, 24}}}) {
        SCOPED_TRACE(clip.clip);
        const Sprite& shown = figure().child(clip.clip);
        EXPECT_EQ(shown.scaleX(), clip.scale);
        EXPECT_EQ((Point{shown.x(), shown.y()}), clip.position);
    }

    startInEditor(Figure::Boy);
    pick(5, 2);
    drive->tap("colorBack");
    nudge({5, 5});
    save(1);
    const auto boyEyes = onDisk().at("alter2_arr1").get<std::vector<double>>();
    // Elements 15 to 19 are the fourth row of five, the boy's eyes, where the scale is stored
    // unrounded.
    EXPECT_THAT(std::vector(boyEyes.begin() + 15, boyEyes.begin() + 20),
                testing::ElementsAre(0, kTwoSteps, kTwoSteps, 0, 24));
}

TEST_F(SaveSlots, TheGirlsGlassesTurnWithHerEyesAndTheBoysKeepTheirOwnTurn) {
    struct Case {
        Figure figure;
        int eyes;
        int lens;
        const char* lensClip;
        double lensTurnAfterLoad;
    };
    for (const Case& each :
         {Case{Figure::Girl, 11, 15, "p15.p", 5}, Case{Figure::Boy, 5, 13, "p13.p", 0}}) {
        SCOPED_TRACE(each.lens);
        startInEditor(each.figure);
        pick(each.lens, 2);
        pick(each.eyes, 2);
        drive->tap("colorBack");
        nudge({7});
        const Image before = scene();
        save(1);
        startInEditor(each.figure);
        load(1);
        // The picture to compare with was taken on the face page, while a load ends on the other
        // one.
        if (!game().page().isFacePage()) pressBar("back_btn");
        EXPECT_EQ(figure().child(each.lensClip).rotation(), each.lensTurnAfterLoad);
        EXPECT_EQ(scene(), before);
    }
}

TEST_F(SaveSlots, AfterAQuickLoadASaveKeepsOnlyTheColoursOfPartsThatStayedOn) {
    startInEditor(Figure::Girl);
    pick(kDress, 1);
    const Rgb blue = paint(kBlue);
    pick(11, 1);
    drive->tap("btnSave");
    // The eyes differ from the quick save but the dress does not. Loading it puts eyes 1 back on,
    // so the red laid on eyes 2 must go, while the blue dress never left the figure and keeps its
    // tint.
    pick(11, 2);
    paint(kRed);
    save(1);
    for (const bool loadedFirst : {false, true}) {
        SCOPED_TRACE(loadedFirst);
        // Slot 1 holds the red eyes, so the second pass brings that tint in from a slot first. The
        // quick load must drop it just the same.
        if (loadedFirst) load(1);
        drive->tap("btnLoad");
        save(2);
        EXPECT_EQ(storedColour("eye", 2), std::nullopt);
        EXPECT_EQ(storedColour("dress", 2), blue);
    }
}

TEST_F(SaveSlots, PressesRightAfterALoadNeitherLoseItNorAreUndone) {
    startInEditor(Figure::Girl);
    pick(kDress, 3);
    save(1);
    pick(kDress, 4);
    drive->tap("load_btn");
    drive->tap(slotButton(1));
    // Pressed with no wait after the load: the presses must still lead to the result, and the
    // dress must be the saved 3, not the 4 worn before.
    drive->tap("bar_mc.next_btn");
    drive->tap("show_btn");
    drive->wait(kSettleMs);
    EXPECT_EQ(game().currentLabel(), "show");
    EXPECT_EQ(figure().shownItem(kDress), 3);
}

TEST_F(SaveSlots, AResetClearsTheLoadedSlotsColoursUntilThatSlotIsSavedAgain) {
    const auto reset = [&] {
        pressBar("reset_btn");
        drive->tap("zc_mc.yes_btn");
        drive->wait(kSettleMs);
    };
    startInEditor(Figure::Girl);
    pick(11, 1);
    const Rgb red = paint(kRed);
    save(1);
    load(1);
    // Saving the loaded slot again ends its tie to the reset, so the reset below leaves the stored
    // red alone. After the next load the tie is back and the reset reaches the disk.
    save(1);
    reset();
    EXPECT_EQ(storedColour("eye", 1), red);
    load(1);
    reset();
    EXPECT_EQ(storedColour("eye", 1), std::nullopt);
    // The reset turns off the flag but leaves the number on disk.
    EXPECT_EQ(onDisk().at("get_eyecolor_num1"), red);
}

TEST_F(SaveSlots, ADamagedSlotLoadsNothingAndStaysWhileTheOthersWork) {
    startInEditor(Figure::Girl);
    pick(12, 5);
    for (int slot = 1; slot <= kSlotCount; ++slot) save(slot);
    Store& store = openStore("log2");
    // Three kinds of damage: too few entries in slot 1, text where slot 2 needs an array, and in
    // slot 3 the right count of 16 but strings for numbers.
    store.setValue("chnge_arr1", {1, 2, 3});
    store.setText("alter_arr2", "rubbish");
    store.setValue("chnge_arr3", std::vector<std::string>(16, "1"));

    startInEditor(Figure::Girl);
    const Json damaged = onDisk();
    drive->tap("load_btn");
    // All three are tapped in one open dialog, and slot 4 must still load from it afterwards.
    for (const int slot : {1, 2, 3}) drive->tap(slotButton(slot));
    drive->wait(100);
    EXPECT_EQ(record(), kNewCharacter);
    drive->tap(slotButton(4));
    drive->wait(100);
    EXPECT_EQ(record()[12], 5);
    EXPECT_THAT(droppedFailures(), testing::IsEmpty());
    // Ending the run first means that a write made on the way out would show up in the comparison
    // too.
    drive.reset();
    EXPECT_EQ(onDisk(), damaged);
}

TEST_F(SaveSlots, OnAFullDiskASaveShowsTheErrorNoticeAndChangesNothing) {
    startInEditor(Figure::Boy);
    save(1);
    const Json before = onDisk();
    const Image thumbnailBefore = thumbnail(1);
    pick(7, 3);
    files().mayWrite = [](const auto&) { return false; };
    // Slot 2 is empty and slot 1 is in use, so the refusal is met both on a first save and after a
    // confirmed overwrite.
    drive->tap("save_btn");
    drive->tap(slotButton(2));
    EXPECT_TRUE(drive->get<MovieClip>("stage.mcAnimTextErr").isPlaying());
    drive->wait(5000);
    drive->tap(slotButton(1));
    drive->tap("over_btn.yes_btn");
    EXPECT_FALSE(drive->get<MovieClip>("save_play").isPlaying());
    EXPECT_EQ(thumbnail(1), thumbnailBefore);
    EXPECT_EQ(drive->get(slotButton(2) + ".save_mc").alpha(), 0);

    // Writes are allowed again before the run ends, so a refused save that lingered in memory
    // would reach the disk now and break the comparison.
    files().mayWrite = nullptr;
    drive.reset();
    EXPECT_EQ(onDisk(), before);
}

}  // namespace
}  // namespace qf
