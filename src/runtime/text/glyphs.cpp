/*
 * Finds the characters of a text that none of the installed default font families can draw.
 */
#include "runtime/text/glyphs.h"

#include <algorithm>

#include <QRawFont>

#include "runtime/qt/convert.h"
#include "runtime/qt/fonts.h"
#include "runtime/text/unicode.h"

namespace qf {

std::string charactersWithoutGlyph(std::string_view text) {
    std::vector<QRawFont> fonts;
    for (const QString& family : fontOf({}).families()) {
        // For a family that is not installed, the system offers another.
        const QRawFont font = QRawFont::fromFont(QFont(family));
        if (font.familyName() == family) fonts.push_back(font);
    }

    std::string missing;
    for (const std::string_view character : codePoints(text)) {
        const uint code = toQt(character).toUcs4().value(0);
        const auto hasGlyph = [&](const QRawFont& font) { return font.supportsCharacter(code); };
        // A newline needs no glyph. A missing character is listed as often as it occurs, in the
        // order of the text.
        if (character != "\n" && std::ranges::none_of(fonts, hasGlyph)) missing += character;
    }
    return missing;
}

}  // namespace qf
