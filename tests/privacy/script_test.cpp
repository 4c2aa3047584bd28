/*
 * Exercises the consent script from its scanner up to whole popups. The scanner turns text into
 * name and value items; commands then set variables and element properties, and popup groups built
 * from such items react to presses and ticks. Many expectations pin down odd behaviour that
 * existing scripts may meet, such as a command being dropped for want of its semicolon. Variables
 * and popup groups persist between calls within a test, so the order of the steps matters.
 */
#include "privacy/script/scan.h"
#include "runtime/core/dispatch.h"
#include "support/popup_test.h"

namespace qf {
namespace {

using Items = std::vector<script::Item>;
using Script = PopupTest;

// A line break does not start a new word, so the second row keeps the name p. Of "x:y:" the part
// before the first colon counts, a word without a colon leaves the previous name in force, and a
// value whose quote is not closed is dropped.
TEST(ScriptScan, AnItemTakesTheNameOfTheLatestWordWithAColon) {
    const std::vector<std::pair<std::string_view, Items>> pairs{
        {"p:'1' q:'2',r:'3'", {{"p", "1"}, {"q", "2"}, {"r", "3"}}},
        {"p:'1'\nq:'2'", {{"p", "1"}, {"p", "2"}}},
        {"a: '1' x:y:'2'", {{"a", "1"}, {"x", "2"}}},
        {"'0' a:'1' b'2' c:'open", {{"", "0"}, {"a", "1"}, {"a", "2"}}},
    };
    for (const auto& [text, items] : pairs) EXPECT_EQ(script::parsePrm(text), items) << text;

    // Braces are matched by counting, even inside quotes: the one in '}' closes c early and leaves
    // " t:'". A closing brace in front is skipped and the unclosed d yields nothing.
    EXPECT_EQ(script::parseObj("} a:{ b:{1} } c:{ t:'}' } d:{"),
              (Items{{"a", " b:{1} "}, {"c", " t:'"}}));
}

// A command counts only once its semicolon is reached, inside brackets as well, and a bracket not
// followed by one swallows the next command. Malformed commands are skipped, but assigning to
// this.nothing ends the text. An unset variable equals null and fails both < and >=. A true flag
// does not equal 1 yet is greater than 0, so the two kinds of comparison convert differently.
TEST_F(Script, CommandTextsKeepTheirQuirksAndSkipWhatIsMalformed) {
    // Each case gives int_a and int_b afterwards; both begin as 0.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"int_a=1", "0 0"},
        {"int_a=1; int_b=2", "1 0"},
        {"\tint_a = 1 ;int_b=int_a;int_a=3", "1 1"},
        {"int_a=-1; v.int_b=0x10;", "null 16"},
        {"if(1==1)[int_a=1;]int_b=2;", "1 0"},
        {"if(1==2)[int_a=1;];int_b=2;", "0 2"},
        {"if(1==1)[int_a=1];", "0 0"},
        {"[int_a=5;int_b=6;];", "5 0"},
        {"if(1<2)[ if(2<=1)[int_a=1;]; if(2>=2)[int_b=2;]; ];", "0 2"},
        {"if(int_x<13)[int_a=1;]; if(int_x>=13)[int_b=1;];", "0 0"},
        {"if(int_x==null)[int_a=1;]; if(int_a!=null)[int_b=1;];", "1 1"},
        {"bol_x=true; if(bol_x==1)[int_a=1;]; if(bol_x>0)[int_b=1;];", "0 1"},
        {"str_c=str_EU; if(str_c==str_EU)[int_a=1;]; if(v.str_c==str_EU)[int_b=1;];", "0 1"},
        {"int_a=1; this.nothing=1; int_b=1;", "1 0"},
        {"save; ;; int_a=; btnMainConsent=x; int_b=2;", "0 2"},
        {"if(x=1)[int_a=1;]; if[int_a=2;]; if(1!=)[int_a=3;]; int_b=2;", "0 2"},
        {"int_a=1; if(1==2)[int_a=2; int_b=2;", "1 0"},
    };
    for (const auto& [commands, expected] : cases) {
        // The variables outlive a row, so both are reset first; otherwise a row that changes
        // nothing would show its predecessor's values.
        ctrl().runCommands("int_a=0; int_b=0;");
        ctrl().runCommands(commands);
        EXPECT_EQ(valueOf("int_a") + " " + valueOf("int_b"), expected) << commands;
    }
    EXPECT_EQ(valueOf("int_btn_consent"), "null");
    // Tracing an unknown name logs "undefined" and does not end the text, as the scale set by the
    // last command shows.
    ctrl().runCommands("tr=int_a; tr=nothing; btnMainConsent=0.5;");
    EXPECT_TRUE(logged("\tint_a = 1") && logged("\tnothing = undefined"));
    EXPECT_EQ(ctrl().btnMainConsent()->scaleX(), 0.5);
    EXPECT_THAT(droppedFailures(), testing::IsEmpty());
}

// Visibility takes any non-empty text as true, so 'false' shows the button and '' hides the arrow.
// The path txt.tf.x can be read but not written, hence 0 instead of 9. A missing last part of a
// path may read as null, whereas going on past it gives "failed".
TEST_F(Script, PropertyPathsReadAndWriteOnlyWhatAnElementOffers) {
    open(
        "btn_a:{ visible:'false', txt.x:'7', txt.tf.x:'9', colour:'1', y:'0x10' } "
        "scroll_a:{ mc.btnUp.visible:'' } what_a:{ x:'1' }");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"btn_a.visible", "true"},  {"btn_a.txt.x", "7"},
        {"btn_a.txt.tf.x", "0"},    {"btn_a.y", "16"},
        {"btn_a.text", "failed"},   {"btn_a.onPress", "failed"},
        {"btn_a.txt.btn", "null"},  {"btn_a.txt.btn.x", "failed"},
        {"this.btn_a.x", "failed"}, {"scroll_a.mc.btnUp.visible", "false"},
        {"what_a.x", "null"},
    };
    for (const auto& [token, expected] : cases) EXPECT_EQ(valueOf(token), expected) << token;
    EXPECT_TRUE(logged("\t!!!\t[CtrlEU]:no parameter in element 'btn_a'->txt.tf.x"));
    EXPECT_TRUE(logged("'btn_a'->colour"));
}

TEST_F(Script, TheHeadRunsFirstAndDecidesWhetherAPopupOpens) {
    const std::string group = " popup_group:{ popup_a:{ btn_a:{} } popup_a:{ btn_b:{} } }";
    // The failing second command of onStart ends the whole parse, so neither the scale nor the
    // group after it takes effect.
    parse("onStart:'int_a=1; this.nothing=1;' btnMainConsent.scaleX:'1'" + group);
    EXPECT_EQ(ctrl().btnMainConsent()->scaleX(), 0) << "a failed command ends the parse";
    EXPECT_FALSE(ctrl().showsPopup());

    // An unknown parameter is passed over, unlike a failed command: the scale is set. With
    // int_agree at 0 the popup stays closed.
    parse("nothing:'1' btnMainConsent.scaleX:'1' onStart:'int_agree=0;'" + group);
    EXPECT_TRUE(logged("[CtrlEU]:mainParse: no parameter in element ''->popup_group:{"));
    EXPECT_EQ(ctrl().btnMainConsent()->scaleX(), 1);
    EXPECT_FALSE(ctrl().showsPopup());

    // No group is given here, so popup_a must come from an earlier parse. Of the two entries with
    // that name, the one holding btn_a stands first.
    parse("onStart:'goto=popup_a;'");
    EXPECT_TRUE(drive->canTap("btn_a")) << "the earlier group is still there";
    ctrl().runCommands("goto=popup_missing;");
    EXPECT_TRUE(logged("findBody >> no key in arr "));
    // A missing popup still replaces the open one: its button is gone while the shadow remains.
    EXPECT_TRUE(drive->find("bgShadow") && !drive->find("btn_a"));
}

TEST_F(Script, PressesAndTicksLeadFromPopupToPopup) {
    parse(R"(popup_group:{
        popup_a:{
          btn_a:{ onPress:'btn_a.onPress=cmd_int_go=1;' }
          ctrl_a:{ onEf:'if(int_go==1)[goto=popup_b;];' }
          ctrl_b:{ onEf:'int_late=int_go;' } }
        popup_b:{ btn_b:{ onStart:'num_y=btn_b.y;', y:'50', onPress:'goto=game; int_after=1;' } } })");
    // The first press merely replaces the button's own onPress with int_go=1, and the second press
    // runs that. On the next tick ctrl_a opens popup_b, which disposes of ctrl_b before its turn.
    drive->tap("btn_a");
    drive->waitTicks(1);
    EXPECT_EQ(valueOf("btn_a.clicked"), "true");
    drive->tap("btn_a");
    drive->waitTicks(1);
    EXPECT_EQ(valueOf("int_late"), "null") << "a disposed element runs nothing";
    EXPECT_EQ(valueOf("num_y"), "0") << "onStart runs before the parameters that follow it";
    drive->tap("btn_b");
    // Commands after goto=game still run, although the popup that holds them is closing.
    EXPECT_EQ(valueOf("int_after"), "1");
    EXPECT_FALSE(drive->find("bgShadow") || ctrl().showsPopup());
}

TEST_F(Script, PopupsGrowWithEveryParseAndKeepTheirShapeOnAWideScreen) {
    application().system.screenWidth = 2560;
    ctrl().parse("curPopUp.x:'100'");
    const DisplayObject& popups = *ctrl().element("this");
    // The growth of 1.19 has been applied twice by now, giving about 1.416. The width is halved
    // for the 2560 wide screen, so an x of 100 lands at about 70.8.
    EXPECT_DOUBLE_EQ(popups.scaleY(), 1.19 * 1.19);
    EXPECT_DOUBLE_EQ(popups.scaleX(), popups.scaleY() / 2);
    EXPECT_DOUBLE_EQ(popups.x(), 100 * popups.scaleX());
}

TEST_F(Script, ARunawayPressLeavesAWholePopupStanding) {
    // Assigning onStart runs the assigned text at once. Here that text assigns onStart again, so
    // the nesting would go on without end if depth were not limited.
    open(
        "btn_a:{ onEf:'', onPress:'btn_a.onEf=cmd_btn_a.onStart=btn_a.onEf; "
        "btn_a.onStart=btn_a.onEf;' }");
    drive->tap("btn_a");
    EXPECT_TRUE(logged("[CtrlEU] the script was stopped: it is nested too deeply"));
    EXPECT_TRUE(drive->canTap("btn_a"));
}

}  // namespace
}  // namespace qf
