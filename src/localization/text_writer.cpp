/*
 * Writes texts into fields and repeats the work when the language changes. Fields written by key
 * and fields written with a given text have separate records, and both kinds go through one
 * routine that fits the text, corrects the size for the language and centres it. A change of
 * language fills the dictionary first and then walks both records, so keyed fields get new words
 * while the others are refitted with the words they hold.
 */
#include "localization/text_writer.h"

#include <algorithm>
#include <cmath>

#include "localization/text_fitting.h"
#include "runtime/text/unicode.h"

namespace qf {
namespace {

constexpr int kOwnSize = -1;
/// The first size for a size below `kOwnSize`.
constexpr int kFallbackSize = 29;

/// Points added to every fitted size, by language code.
constexpr auto kLangSizeAdditive =
    std::to_array<std::pair<std::string_view, int>>({{"SV", -2}, {"FR", -1}, {"PL", -1}});

int clampedLineLimit(int maxLine) {
    return std::clamp(maxLine, 1, 999);
}

double centreLineOf(const TextField& field) {
    return field.y() + field.height() / 2;
}

/// Gives the first word, or every word, a capital. Only blanks part words.
std::string upFirstCase(std::string_view text, bool onlyFirst) {
    std::string result;
    bool wanted = true;
    for (const std::string_view character : codePoints(text)) {
        result += wanted ? toUpperCase(character) : std::string(character);
        // Leading blanks keep the capital pending: " new game" becomes " New game", or " New Game"
        // for every word.
        wanted = character == " " && (wanted || !onlyFirst);
    }
    return result;
}

std::string inCase(const std::string& text, std::string_view mode) {
    if (mode == TextWriter::CASE_UP) return toUpperCase(text);
    if (mode == TextWriter::CASE_LOW) return toLowerCase(text);
    if (mode == TextWriter::CASE_UP_FIRST) return upFirstCase(text, true);
    if (mode == TextWriter::CASE_UP_FIRST_ALL) return upFirstCase(text, false);
    return text;
}

}  // namespace

void TextWriter::locText(TextField& tf, std::string_view dicKey, int maxLine, bool setY,
                         std::string_view toCase, bool toCenter) {
    if (!langNow_) return;
    std::optional<Caption> caption = redrawList_.find(tf);
    if (!caption) {
        // Taken before the first write, which can shrink and move the field. An own size of 20 is
        // thus tried from 21 at every rewrite, not from the last fitted size.
        const Area area{setY ? std::trunc(centreLineOf(tf)) : 0, clampedLineLimit(maxLine),
                        *tf.format().size + 1, toCenter};
        caption = Caption{std::string(dicKey), std::string(toCase), area};
        if (setY) redrawList_.add(tf, *caption);
    }
    writeCaption(tf, *caption);
}

void TextWriter::writeInArea(TextField& tf, std::string_view str, int maxLine, int size,
                             bool toCenter, bool setY) {
    if (const auto recorded = redrawListAreas_.find(tf)) return write(tf, str, *recorded);

    if (size < 0) size = size == kOwnSize ? *tf.format().size : kFallbackSize;
    Area area{centreLineOf(tf), maxLine, size, toCenter};
    write(tf, str, area);
    area.maxLine = clampedLineLimit(maxLine);
    if (setY) redrawListAreas_.add(tf, area);
}

void TextWriter::redrawTextFieldsText() {
    redrawList_.forEach(
        [this](TextField& field, const Caption& caption) { writeCaption(field, caption); });
    // Runs second, so that a field in both records is refitted with its new text.
    redrawAreas();
}

void TextWriter::redrawAreas() {
    redrawListAreas_.forEach(
        [this](TextField& field, const Area& area) { write(field, field.text(), area); });
}

void TextWriter::writeIn(const LocLanguage& lang) {
    // Set before the rewriting, which reads the size correction through it.
    langNow_ = &lang;
    parseAndFillDic(lang.strFile);
    redrawTextFieldsText();
}

void TextWriter::writeCaption(TextField& field, const Caption& caption) const {
    std::string text = getTxt(caption.key).value_or("");
    // The case is applied to this too, so a missing "play" in upper case reads "!!!PLAY!!!".
    if (text.empty()) text = "!!!" + caption.key + "!!!";

    // A field that was also written directly keeps the limits it was given then.
    Area area = caption.area;
    // Centring on the caption's own line waits until the text has its final height.
    area.centred = false;
    write(field, inCase(text, caption.toCase), redrawListAreas_.find(field).value_or(area));
    if (caption.area.centred) centreText(field, caption.area.centreLine);
}

void TextWriter::write(TextField& field, std::string_view text, const Area& area) const {
    const int size = fitText(field, text, area.maxLine, area.firstSize);
    // The fit is not checked again: a Swedish text that fits at 20 is shown at 18, while a
    // correction above zero could overflow the box.
    field.setFormat({.size = size + sizeAdditive()});
    if (area.centred) centreText(field, area.centreLine);
}

int TextWriter::sizeAdditive() const {
    for (const auto& [code, points] : kLangSizeAdditive) {
        if (langNow_ && langNow_->shortCode == code) return points;
    }
    return 0;
}

}  // namespace qf
