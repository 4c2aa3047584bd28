/*
 * Feeds a TextWriter language files given as strings and checks what ends up in real text fields.
 * A test calls speak() to switch the language, lets the writer fill fields by key or write a text
 * into an area directly, and reads back the text, the font size and the vertical middle. The
 * writer belongs to the fixture, so within a test fields written under one language are expected
 * to follow the next speak().
 */
#include "localization/text_writer.h"
#include "support/game_test.h"
#include "ui/widgets.h"

namespace qf {
namespace {

/// A writer whose language files are given by the test.
class Texts : public TextWriter {
public:
    using TextWriter::setReserveDictionary;

    void speak(std::string file, std::string_view code = "DE") {
        // The language is kept in a member rather than a local, so it is still there after the
        // call, whatever the writer holds on to.
        lang_ = {{code, "", code, ""}, std::move(file)};
        writeIn(lang_);
    }

private:
    LocLanguage lang_;
};

class Writer : public RuntimeTest {
protected:
    static TextField& field(double width = 400, double height = 101) {
        return stage().adopt("", ui::field({0, 50, width, height}, 19));
    }
    static int sizeOf(const TextField& field) { return *field.format().size; }
    // Uses the height of the written text, not of the field, so it shows where the text itself
    // sits after it was shrunk or broken.
    static double middleOf(const TextField& field) { return field.y() + field.textHeight() / 2; }

    Texts texts;
};

TEST_F(Writer, ReadsTheFileFormat) {
    // The byte order mark needs a literal of its own: the F of FIRST is a hex digit and would
    // otherwise be read as part of the last escape.
    texts.speak(
        "\xEF\xBB\xBF"
        "FIRST=one\r\nA=bc\r\nB=c\r\nC=яя\r\nD=я\r\nEMPTY=\r\nBREAK= a\\b=c \r\n/OFF=x\r\n "
        "OFF=x\r\n"
        "\tTAB=x\r\nno sign\r\nTWICE=1\r\nTWICE=2\r\nA B=blank\r\nBARE=café\nLAST=end");
    // An empty optional means the key is absent, while "" is a text that is present. Lines end at
    // \n and lose one more character, normally the \r, which is why "café" before a bare \n
    // becomes "caf" and the final "end" becomes "en". A text of one character counts as absent,
    // the first '=' splits, a backslash becomes a line break, and the later of two equal keys
    // wins.
    const std::vector<std::pair<std::string, std::optional<std::string>>> expected{
        {"FIRST", "one"}, {"A", "bc"},           {"B", {}},       {"C", "яя"},    {"D", {}},
        {"EMPTY", ""},    {"BREAK", " a\nb=c "}, {"/OFF", {}},    {" OFF", {}},   {"\tTAB", "x"},
        {"TWICE", "2"},   {"A B", "blank"},      {"BARE", "caf"}, {"LAST", "en"}, {"first", {}}};
    for (const auto& [key, text] : expected) EXPECT_EQ(texts.getTxt(key), text) << key;
    // Lines count from one and include the switched-off ones, so "no sign" is the eleventh.
    EXPECT_TRUE(logged("[!!!LOCALISATION ERROR!!!] sign '=' not exist in line:11"));
}

TEST_F(Writer, TheReserveServesWhatIsAbsentEmptyOrDamaged) {
    // A one-character text does count in the reserve, unlike in a language file.
    texts.setReserveDictionary("OWN=r\r\nABSENT=r\r\nEMPTY=r\r\nDAMAGED=r\r\n");
    texts.speak("ABSENT=from the language before\r\n");
    texts.speak("OWN=own\r\nEMPTY=\r\nDAMAGED=\xFF\xC3\r\n");
    EXPECT_EQ(texts.getTxt("OWN"), "own");
    for (const char* key : {"ABSENT", "EMPTY", "DAMAGED"}) EXPECT_EQ(texts.getTxt(key), "r") << key;

    log.clear();
    TextField& caption = field();
    // The placeholder goes through the case conversion as well, while the log keeps the key as
    // given. One call reports the missing key twice.
    texts.locText(caption, "LOST", 1, true, Texts::CASE_LOW);
    EXPECT_EQ(caption.text(), "!!!lost!!!");
    const char* line = "[!!!LOCALISATION ERROR!!!] ::getTxt text is absent: LOST";
    EXPECT_THAT(log, testing::ElementsAre(line, line));
}

TEST_F(Writer, ConvertsCase) {
    texts.speak("KEY= é  bB\\ß я\r\n");
    // The stored text starts with a blank, so the first letter is not the first character. Upper
    // case turns ß into SS, and an unknown mode leaves the text alone.
    for (const auto& [mode, expected] : {std::pair{"caseUp", " É  BB\nSS Я"},
                                         {"caseLow", " é  bb\nß я"},
                                         {"caseUpFirst", " É  bB\nß я"},
                                         {"caseUpFirstAll", " É  BB\nß Я"},
                                         {"other", " é  bB\nß я"}}) {
        TextField& caption = field();
        texts.locText(caption, "KEY", 1, true, mode);
        EXPECT_EQ(caption.text(), expected) << mode;
    }
}

TEST_F(Writer, AFieldKeepsItsFirstKeySizeAndCentreThroughLanguageChanges) {
    TextField& early = field();
    // No language has been given yet, so the field stays empty, and the later languages do not
    // fill it either.
    texts.locText(early, "KEY");

    texts.speak("KEY=short\r\nOTHER=other\r\n");
    TextField& caption = field();
    texts.locText(caption, "KEY", 1);
    texts.locText(caption, "OTHER");
    EXPECT_EQ(caption.text(), "short");
    // Nothing here keeps this field, so the language changes below happen after it was written
    // once and dropped.
    texts.locText(*ui::field({0, 0, 90, 40}, 12), "KEY");

    texts.speak("KEY=" + std::string(40, 'W') + "\r\n");
    EXPECT_LT(sizeOf(caption), 12);
    // The size starts again from the field's original 19, not from the shrunken one: 18 for SV, 19
    // for FR and PL, 20 for DE.
    for (const auto& [code, size] : {std::pair{"SV", 18}, {"FR", 19}, {"PL", 19}, {"DE", 20}}) {
        texts.speak("KEY=two\\lines\r\n", code);
        EXPECT_EQ(caption.text(), "two\nlines");
        EXPECT_EQ(sizeOf(caption), size) << code;
        EXPECT_EQ(middleOf(caption), 98);
    }
    EXPECT_EQ(early.text(), "");
}

TEST_F(Writer, BreaksAtBlanksAndShrinksRatherThanSplitAWord) {
    struct Case {
        std::string text;
        int maxLine;
        double height;
        std::string shown;
        bool shrinks;
    };
    // At size 20 five words fit on two lines when the height is 100, but not on one line, nor in a
    // height of 50. The last two texts hold a word wider than the area, which shrinks instead of
    // being split.
    for (const auto& [text, maxLine, height, shown, shrinks] :
         std::vector<Case>{{"on on on on on", 2, 100, "on on on\non on", false},
                           {"on on on on on", 1, 100, "on on on on on", true},
                           {"on on on on on", 2, 50, "on on on\non on", true},
                           {"some wonderfully", 3, 100, "some\nwonderfully", true},
                           {"𝐀𝐁𝐀𝐁𝐀𝐁𝐀𝐁𝐀𝐁𝐀𝐁", 3, 100, "𝐀𝐁𝐀𝐁𝐀𝐁𝐀𝐁𝐀𝐁𝐀𝐁", true}}) {
        SCOPED_TRACE(shown);
        TextField& area = field(100, height);
        texts.writeInArea(area, text, maxLine, 20);
        EXPECT_EQ(area.text(), shown);
        EXPECT_EQ(sizeOf(area) < 20, shrinks);
        EXPECT_LE(area.textWidth(), 95);
        EXPECT_LE(area.textHeight(), height - 5);
    }
}

TEST_F(Writer, AnAreaStartsAtTheGivenSizeAndGivesUpAfterAHundred) {
    // -1 takes the field's own 19, and -2 takes ten more.
    for (const auto& [size, expected] : {std::pair{-1, 19}, {12, 12}, {-2, 29}}) {
        TextField& area = field();
        texts.writeInArea(area, "a", 1, size);
        EXPECT_EQ(sizeOf(area), expected);
        EXPECT_EQ(middleOf(area), 98.5);
    }
    TextField& slit = field(8, 100);
    texts.writeInArea(slit, "no room at all", 2, 20, false);
    EXPECT_EQ(slit.text(), "no room at all");
    // A hundred sizes are tried, from 20 down to -79, before the writer stops, and the text stays
    // unbroken.
    EXPECT_EQ(sizeOf(slit), -79);
    EXPECT_GT(slit.textHeight(), 0);
    EXPECT_EQ(slit.y(), 50);
}

TEST_F(Writer, AllowsForASqueezedParentButNotForACollapsedOne) {
    // The explicit return type matters, as a plain lambda would return a copy. The reference stays
    // good because the stage keeps the parent and the parent keeps the area.
    const auto writtenUnder = [&](double scaleX, double scaleY) -> TextField& {
        auto& parent = stage().add<Sprite>("");
        parent.setScaleX(scaleX);
        parent.setScaleY(scaleY);
        auto& area = parent.adopt("", ui::field({0, 0, 300, 100}, 60));
        texts.writeInArea(area, "Wonderful");
        return area;
    };
    const TextField& plain = writtenUnder(1, 1);
    const TextField& squeezed = writtenUnder(0.8, 1);
    EXPECT_LT(sizeOf(squeezed), sizeOf(plain));
    // The text is drawn at 0.8 of its height, so half of it is 0.4, taken from the middle at 48.
    // At 0.78 the size is again that of an unscaled parent.
    EXPECT_DOUBLE_EQ(squeezed.y(), 48 - 0.4 * squeezed.textHeight());
    EXPECT_EQ(sizeOf(writtenUnder(0.78, 1)), sizeOf(plain));
    EXPECT_EQ(writtenUnder(0, 0).y(), plain.y());
    EXPECT_EQ(writtenUnder(1, 0).y(), plain.y());
}

}  // namespace
}  // namespace qf
