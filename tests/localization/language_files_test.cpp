/*
 * Checks the language files themselves: their exact form, their completeness against the English
 * file, and whether the fonts and flags cover them. checkedEntries() reads a file line by line and
 * returns its keys and texts in file order, which lets the tests compare languages position by
 * position.
 */
#include <map>

#include "localization/languages.h"
#include "runtime/core/strings.h"
#include "runtime/io/files.h"
#include "runtime/text/glyphs.h"
#include "runtime/text/unicode.h"
#include "support/game_test.h"

namespace qf {
namespace {

using LanguageFiles = RuntimeTest;
using Entries = std::vector<std::pair<std::string, std::string>>;

/// Reads strictly what the game's reader would forgive.
Entries checkedEntries(std::string_view table, const LanguageRow& row) {
    const std::string file = readAsset(languageFile(table, row)).value();
    EXPECT_TRUE(isUtf8(file));
    EXPECT_TRUE(file.starts_with("\xEF\xBB\xBF"));
    EXPECT_TRUE(file.ends_with("\r\n// end of document DO NOT REMOVE THAT LINE\r\n"));

    Entries entries;
    // Leaves out the three bytes of the byte order mark and the last line feed, which would
    // otherwise yield an empty line without its '\r'. Of 10 bytes, those from 3 to 8 remain.
    for (const std::string& line : split(file.substr(3, file.size() - 4), '\n')) {
        EXPECT_TRUE(line.ends_with('\r')) << line;
        if (line == "\r" || line.starts_with('/')) continue;
        // A text must have at least one character and no space at either end.
        EXPECT_THAT(line, testing::MatchesRegex("IDS_TR_[A-Z0-9_]+=[^ \r]([^\r]*[^ \r])?\r"));
        const std::size_t sign = line.find('=');
        entries.emplace_back(line.substr(0, sign), trimmed(line.substr(sign + 1)));
    }
    return entries;
}

TEST_F(LanguageFiles, AreWellFormedCompleteTranslatedAndCoveredByOurFonts) {
    for (const auto& [table, count] :
         {std::pair{"LocalizationGAMETITLE", 166U}, std::pair{"LocVORKELT", 3U}}) {
        const Entries english = checkedEntries(table, kLanguages.front());
        // The map merges equal keys, so a key that occurs twice makes the count too small.
        ASSERT_EQ(std::map(english.begin(), english.end()).size(), count);

        for (const LanguageRow& row : kLanguages) {
            SCOPED_TRACE(languageFile(table, row));
            const Entries entries = checkedEntries(table, row);
            // Must stop the test, since the loop below indexes entries up to count.
            ASSERT_EQ(entries.size(), count);
            std::string shown(row.longName);
            unsigned asInEnglish = 0;
            for (std::size_t i = 0; i < count; ++i) {
                EXPECT_EQ(entries[i].first, english[i].first);
                shown += entries[i].second;
                asInEnglish += entries[i] == english[i];
            }
            // Captions can be shown in capitals, so the upper-case letters need glyphs as well.
            EXPECT_EQ(charactersWithoutGlyph(shown + toUpperCase(shown)), "");
            // A few words, such as "OK", "Menu" and "Pause", are the same in many languages.
            if (row.shortCode != "EN") {
                // The division drops the remainder: 166 entries allow 8 equal ones, while 3
                // entries allow none.
                EXPECT_LE(asInEnglish, count / 20);
            }
        }
    }
}

TEST_F(LanguageFiles, TheGlyphCheckNoticesAScriptThatOurFontsLack) {
    // Only the characters without a glyph come back, in their order. The line feed is not
    // reported, and the last character takes four bytes in UTF-8.
    EXPECT_EQ(charactersWithoutGlyph("aя中\nሀ𓀀"), "ሀ𓀀");
}

TEST_F(LanguageFiles, EveryLanguageHasAFlag) {
    for (const LanguageRow& row : kLanguages) {
        EXPECT_FALSE(Drawing::file("flags/" + std::string(row.iconLabel) + ".svg").bounds().empty())
            << row.iconLabel;
    }
}

}  // namespace
}  // namespace qf
