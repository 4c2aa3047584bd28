/*
 * Opens popup scripts with single elements, among them pictures, texts, buttons, age inputs and
 * the parents' task, then checks them by what is shown and by the properties that scripts can
 * read. A test opens a script, taps or drags as a player would, and compares the results as text.
 * Opening another script replaces the popup, so each case starts with new elements.
 */
#include "runtime/time/calendar.h"
#include "support/popup_test.h"

namespace qf {
namespace {

using Elements = PopupTest;

TEST_F(Elements, PicturesRememberTheirSizeAndMultiplyTheirTint) {
    open(
        "pic_a:{ width:'50', height:'0', defPic:'BmpBgDark', color:'#FF8000' } "
        "vec_a:{ height:'40', defPic:'VecBgBlue', color:'FF0000' } "
        "pic_b:{ defPic:'VecBgBlue' } vec_b:{ defPic:'VecBgHoney', defPic:'BmpBgDark' }");
    // A height of 0 is not applied; the picture keeps its own 100.
    EXPECT_EQ(valueOf("pic_a.width") + " " + valueOf("pic_a.height"), "50 100");
    EXPECT_NEAR(drive->get("vec_a").height(), 40, 1e-9);
    // 0x80 gives exactly 0.5, which is 128 / 256 and not 128 / 255. A colour without the leading
    // '#' is read as black.
    EXPECT_EQ(drive->get("pic_a").colorTransform(), (ColorTransform{1, 0.5, 0}));
    EXPECT_EQ(drive->get("vec_a").colorTransform(), (ColorTransform{0, 0, 0}));
    // Neither element finds a picture of its own kind: pic_ is given a vector, and in vec_b the
    // later defPic, a bitmap, wins over the earlier one. The sizes are 0 and the clip is null.
    EXPECT_EQ(valueOf("pic_b.width") + valueOf("vec_b.width") + valueOf("vec_b.mc"), "00null");

    for (const std::string name : {"BmpBgHoney", "BmpBtnHoney", "BmpFlagUp", "BmpFlagDown"}) {
        open("pic_a:{ defPic:'" + name + "' }");
        EXPECT_GT(drive->get("pic_a").width(), 0) << name;
    }
}

TEST_F(Elements, OnlyTheWordsOfALinkRunItsCommands) {
    // The link is tried in the middle of the text and at its very end, where no character follows
    // it.
    for (const std::string ending : {" now", ""}) {
        open(
            "txt_a:{ width:'600', textSize:'30', onPress:'int_text=int_link;', text:'Zoë reads "
            "<a color=0xFF0000 onPress=[int_link=1;]>the rules</a>" +
            ending + "' }");
        // The text's own onPress copies int_link into int_text. If int_text becomes 1, the link's
        // command ran, and ran before the copy.
        ctrl().runCommands("int_link=0; int_text=null;");
        auto& field = drive->get<TextField>("txt_a.tf");
        ASSERT_EQ(field.text(), "Zoë reads the rules" + ending);
        const auto tapCharacter = [&](std::size_t offset) {
            // Taps the centre of one character. The offset counts bytes, as find() does, so the
            // two-byte ë earlier in the text does not shift it.
            drive->tap(field.localToGlobal(field.charBoundaries(offset)->centre()));
            return valueOf("int_text");
        };
        // The field takes no presses, so the text's own commands follow only the link's.
        EXPECT_EQ(tapCharacter(field.text().find("s the")), "null");
        if (!ending.empty()) {
            EXPECT_EQ(tapCharacter(field.text().find("now")), "null");
        }
        EXPECT_EQ(tapCharacter(field.text().find("rules") + 4), "1");
    }

    // Markup that does not form a complete link is shown as plain text, not cut out.
    for (const std::string broken : {"a <a b", "a </a> <a>", "<a onPress=[x>b</a>"}) {
        open("txt_a:{ text:'" + broken + "' }");
        EXPECT_EQ(shown("txt_a.tf"), broken);
    }
}

TEST_F(Elements, AButtonPlacesItsLabelAndTintsOnlyItsBackground) {
    open("btn_a:{ color:'#00FF00', textColor:'0xFFFFFF' } btn_b:{ y:'100', textSize:'36' }");
    EXPECT_EQ(shown("btn_a.tf"), "Accept");
    EXPECT_EQ(valueOf("btn_a.txt.textColor"), "16777215");
    EXPECT_EQ(drive->get("btn_a.bg").colorTransform(), (ColorTransform{0, 1, 0}));
    // A text size of 36 needs more room than the default, so the label sits 2 higher.
    EXPECT_EQ(drive->get("btn_b.txt").y(), drive->get("btn_a.txt").y() - 2);
    drive->tap("btn_a");
    // The press goes through the label to the background and counts for the whole button.
    EXPECT_EQ(valueOf("btn_a.txt.clicked") + valueOf("btn_a.bg.clicked") + valueOf("btn_a.clicked"),
              "falsetruetrue");
}

TEST_F(Elements, ATextOverAButtonLeavesTheButtonToBePressed) {
    parse(
        "popup_group:{ popup_a:{ btn_a:{ onPress:'goto=popup_b;' } "
        "txt_a:{ x:'-20', y:'-20', width:'400', height:'200', text:'' } "
        "txt_b:{ width:'300', textSize:'30', text:'Tap the button below' } } "
        "popup_b:{ ctrl_b:{} } }");
    // The empty txt_a lies over the button, so the tap works only if texts without commands let it
    // through.
    drive->tap("btn_a");
    EXPECT_TRUE(drive->find("ctrl_b") && !drive->find("btn_a"));
}

TEST_F(Elements, TheAgePadsTakeAnAgeFromOneToNinetyNine) {
    struct Case {
        std::string kind;
        std::vector<std::string> keys;
        /// The display, userAge and correctValue.
        std::string expected;
        Rgb color;
    };
    // The first pad takes two digits and ignores a third; bb deletes the last entry. A zero age is
    // wrong and turns the display red, but a display that was emptied again is wrong without
    // turning red.
    const std::vector<Case> cases{
        {"agebtns9", {"b4", "b2", "b9"}, "42 42 1", 0xcbcbcb},
        {"agebtns9", {"b0", "b7"}, "07 7 1", 0xcbcbcb},
        {"agebtns9", {"b0", "b0"}, "00 0 0", 0xff0000},
        {"agebtns9", {"b1", "b8", "bb"}, "1 1 1", 0xcbcbcb},
        {"agebtns9", {"b5", "bb", "bb"}, " 0 0", 0xcbcbcb},
        {"agebtns20", {"b0", "b1"}, "18+ 18 1", 0xcbcbcb},
        {"agebtns20", {"b19"}, "0 0 0", 0xff0000},
        {"agebtns20", {"b7", "bb"}, " 0 0", 0xcbcbcb},
    };
    for (const Case& c : cases) {
        const std::string pad = c.kind + "_a";
        open(pad + ":{}");
        for (const std::string& key : c.keys) drive->tap(key);
        EXPECT_EQ(shown("txt_age") + " " + valueOf(pad + ".userAge") + " " +
                      valueOf(pad + ".correctValue"),
                  c.expected);
        EXPECT_EQ(drive->get<TextField>("txt_age").format().color, c.color) << c.expected;
    }
}

TEST_F(Elements, TheDrumTurnsByItsArrowsAndByDragging) {
    const auto year = [](int age) { return std::to_string(currentYear() - age); };
    // Holds the pointer for some ticks, moved up by the given rise, and then waits 20 more so that
    // the drum can settle. It lets go at the corner of the stage, away from the arrows, which must
    // end the turning all the same.
    const auto hold = [&](Point from, double rise, int ticks) {
        stage().pressPointer(from);
        stage().movePointer({from.x, from.y - rise});
        drive->waitTicks(ticks);
        stage().releasePointer({0, 0});
        drive->waitTicks(20);
        return valueOf("scroll_a.userAge");
    };
    open("scroll_a:{}");
    EXPECT_EQ(shown("scroll_a.txt"), year(18) + "\n---\n" + year(17) + "\n");
    EXPECT_EQ(valueOf("scroll_a.yearMoved"), "false");
    // Seven ticks end on the 18 the drum began with, yet they count as a move; the dashes of the
    // untouched drum sit between 18 and 17.
    EXPECT_EQ(hold(drive->pressPoint("btnUp"), 0, 7), "18");
    EXPECT_EQ(valueOf("scroll_a.yearMoved"), "true");
    EXPECT_EQ(hold(drive->pressPoint("btnUp"), 0, 16), "21");
    EXPECT_EQ(hold({600, 470}, 30, 5), "22");
    EXPECT_EQ(hold({600, 470}, -8, 3), "21") << "a drag adds up on every tick";

    open("scroll_a:{ ageAdult:'2' }");
    // The drum stops at age 0 however long the arrow is held, and the line below stays blank.
    EXPECT_EQ(hold(drive->pressPoint("btnDown"), 0, 40), "0");
    EXPECT_EQ(shown("scroll_a.txt"), year(1) + "\n" + year(0) + "\n\n");
}

TEST_F(Elements, TheParentsTaskIsTrueAndCountsWrongAnswers) {
    // The numbers change from task to task, so ten rounds make a lucky match unlikely.
    for (int round = 0; round < 10; ++round) {
        int a = 0;
        int b = 0;
        open("prtask_a:{ version:'3' }");
        ASSERT_EQ(std::sscanf(shown("txt_task").c_str(), "%d x %d = ", &a, &b), 2);
        EXPECT_EQ(valueOf("prtask_a.result"), std::to_string(a * b));
        // Changing the version sets a new task at once. It reads a - X = b, so the answer is a -
        // b.
        ctrl().runCommands("prtask_a.version=2;");
        ASSERT_EQ(std::sscanf(shown("txt_task").c_str(), "%d - X = %d", &a, &b), 2);
        EXPECT_EQ(valueOf("prtask_a.result"), std::to_string(a - b));
    }
    EXPECT_EQ(valueOf("prtask_a.state"), "-1");
    EXPECT_FALSE(drive->get("txt_wrong").visible());
    // The state counts up from 2 with each wrong answer and becomes 1 with the right one. The note
    // about a wrong answer is still visible after that.
    for (const auto& [rightly, state] : {std::pair{false, "2"}, {false, "3"}, {true, "1"}}) {
        answerParentsTask("prtask_a", rightly);
        EXPECT_EQ(valueOf("prtask_a.state"), state);
    }
    EXPECT_TRUE(drive->get("txt_wrong").visible());
}

}  // namespace
}  // namespace qf
