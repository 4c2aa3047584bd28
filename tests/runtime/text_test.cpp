#include <fstream>

#include "runtime/text/text_field.h"
#include "support/game_test.h"

namespace qf {
namespace {

class Text : public RuntimeTest {
protected:
    Image picture() {
        Image image(400, 120, 0xffffff);
        image.draw(field);
        return image;
    }

    // Looks for the exact colour. Smoothed glyph edges are blends, so a letter needs strokes thick
    // enough to cover whole pixels.
    bool shows(Rgb color) {
        const Image image = picture();
        for (int i = 0; i < image.width() * image.height(); ++i) {
            if (image.pixel(i % image.width(), i / image.width()) == color) return true;
        }
        return false;
    }

    double widthOf(std::string_view text) {
        field.setText(text);
        return field.textWidth();
    }

    TextField field{{0, 0, 400, 120}, {.size = 40}};
};

TEST_F(Text, LinesBreakAtNewlinesAndWhenWrappedAtTheBox) {
    EXPECT_EQ(field.textHeight(), 0);
    field.setText("one\ntwo");
    EXPECT_EQ(field.textHeight(), 100);
    EXPECT_GT(widthOf("several words that are far too long for it"), 400);
    // This measures the long text that widthOf() has just set: unwrapped, it is one line however
    // wide.
    EXPECT_EQ(field.textHeight(), 50);
    field.setWordWrap(true);
    // 396 is the box of 400 less the margin of 2 on both sides.
    EXPECT_LE(field.textWidth(), 396);
    EXPECT_EQ(field.textHeight(), 150);
    field.setWidth(2000);
    EXPECT_EQ(field.textHeight(), 50);
    // Setting the width changes the box and wraps the text anew; it does not stretch the letters.
    EXPECT_EQ(field.scaleX(), 1);
}

TEST_F(Text, CharacterBoxesCountBytesAndFollowAlignmentAndDirection) {
    // "é" takes bytes 0 and 1, so "a" is at 2, "b" at 4 and "c" at 6, and 7 is past the end.
    field.setText("éa\nb\nc");
    EXPECT_NEAR(field.charBoundaries(2).value().x, field.charBoundaries(0).value().right(), 0.1);
    // The second line starts at 2 + 50. The third would run from 102 to 152, past the height of
    // 120, so "c" has no box.
    EXPECT_EQ(field.charBoundaries(4).value().y, 52);
    EXPECT_FALSE(field.charBoundaries(6)) << "below the box";
    EXPECT_FALSE(field.charBoundaries(7));
    field.setFormat({.align = TextAlign::Center});
    EXPECT_NEAR(field.charBoundaries(4).value().centre().x, 200, 0.5);
    field.setText("سلام");
    // Each of the four letters takes two bytes, so byte 6 starts the last one, which stands to the
    // left of the first.
    EXPECT_GT(field.charBoundaries(0).value().x, field.charBoundaries(6).value().x);
}

TEST_F(Text, EveryScriptHasGlyphsAndIsShaped) {
    // Two letters that no font had would both show as the same empty box.
    const std::pair<const char*, const char*> letters[] = {{"ğ", "ệ"},   {"ж", "ї"},  {"س", "ك"},
                                                           {"क", "म"},   {"ก", "ม"},  {"裙", "发"},
                                                           {"あ", "カ"}, {"한", "글"}};
    for (const auto& [one, other] : letters) {
        field.setText(one);
        const Image first = picture();
        field.setText(other);
        EXPECT_FALSE(picture() == first) << one;
    }
    // The ratios tell shaped text from letters merely set side by side, which would give about
    // twice the width here.
    EXPECT_LT(widthOf("ببب"), 2.2 * widthOf("ب")) << "Arabic letters join";
    EXPECT_LT(widthOf("क्ष"), 1.5 * widthOf("क")) << "Devanagari forms conjuncts";
    EXPECT_NEAR(widthOf("กี่"), widthOf("ก"), 0.5) << "Thai marks stack";
}

TEST_F(Text, ASpanKeepsItsFormatUntilTheTextChanges) {
    field.setFormat({.color = 0x0000ff, .bold = true});
    field.setText("HH HH");
    // The range runs from 3 up to but not including 5, which is the second "HH".
    field.setFormat({.color = 0xff0000}, 3, 5);
    EXPECT_TRUE(shows(0x0000ff) && shows(0xff0000));
    // New text drops the span and takes the field's own format throughout, so no red is left.
    field.setText("HH HHH");
    EXPECT_TRUE(shows(0x0000ff) && !shows(0xff0000));
}

TEST_F(Text, HtmlFollowsItsStyleSheetButLoadsNothingFromThisMachine) {
    const std::string secret = dataDir / "secret.png";
    // A solid green square: if any of the attempts below loaded it, pure green would show.
    std::ofstream(secret) << Image(40, 40, 0x00ff00).encodePng();
    field.setStyleSheet("a { color: #ff0000; font-weight: bold }");
    field.setHtmlText("<p>A &amp; <a href='https://example.com'>HH</a></p>");
    EXPECT_EQ(field.text(), "A & HH");
    EXPECT_TRUE(shows(0xff0000));

    // Tries a background attribute, a bare path and a file URL.
    field.setHtmlText("<body background='" + secret + "'>a<img src='" + secret +
                      "'><img src='file://" + secret + "'></body>");
    EXPECT_FALSE(shows(0x00ff00));
}

}  // namespace
}  // namespace qf
