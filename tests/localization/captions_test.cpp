/*
 * Writes each caption into a real button or dialog field, then goes through all languages and
 * checks that the text stays legible and inside its box. CaptionBlock is built only once:
 * locText() ties each field to its key, so loading another language rewrites the fields in place.
 * For each language the test must therefore fill the store first, then load, then measure. On
 * request the block is also drawn once per language onto a single sheet.
 */
#include <algorithm>
#include <cstdlib>

#include "localization/game_texts.h"
#include "runtime/io/store.h"
#include "support/game_test.h"
#include "ui/widgets.h"

namespace qf {
namespace {

using Captions = RuntimeTest;
using Keys = GameTextKeys;

constexpr std::array kButtonKeys{
    Keys::IDS_TR_PLAY,     Keys::IDS_TR_MORE_GAMES, Keys::IDS_TR_NEXT,
    Keys::IDS_TR_SHOW,     Keys::IDS_TR_REPLAY,     Keys::IDS_TR_BACK,
    Keys::IDS_TR_SAVE,     Keys::IDS_TR_LOAD,       Keys::IDS_TR_RESET,
    Keys::IDS_TR_YES,      Keys::IDS_TR_NO,         Keys::IDS_TR_OK,
    Keys::IDS_TR_RATE_NOW, Keys::IDS_TR_NOT_NOW,    Keys::IDS_TR_DO_NOT_ASK_AGAIN};
constexpr std::array kTitleKeys{
    Keys::IDS_TR_CHOOSE_LEVEL,  Keys::IDS_TR_CHOOSE_A_SLOT,   Keys::IDS_TR_OVERWRITE,
    Keys::IDS_TR_EXIT_THE_GAME, Keys::IDS_TR_RESUME_THE_GAME, Keys::IDS_TR_LOADING,
    Keys::IDS_TR_PLEASE_WAIT,   Keys::IDS_TR_RATE_US,         Keys::IDS_TR_SAVED_SUCCESSFULLY};
constexpr std::array kMessageKeys{Keys::IDS_TR_NOT_ENOUGH_FREE_SPACE_ON_DISK,
                                  Keys::IDS_TR_RATE_AND_COMMENT};

/// The game shows all others in capitals.
constexpr std::array kMixedCaseKeys{Keys::IDS_TR_EXIT_THE_GAME,    Keys::IDS_TR_RESUME_THE_GAME,
                                    Keys::IDS_TR_PLEASE_WAIT,      Keys::IDS_TR_RATE_US,
                                    Keys::IDS_TR_RATE_AND_COMMENT, Keys::IDS_TR_RATE_NOW,
                                    Keys::IDS_TR_NOT_NOW,          Keys::IDS_TR_DO_NOT_ASK_AGAIN};

// Decides both how a caption is written and whether the Turkish check below applies to it.
bool inCapitals(std::string_view key) {
    return std::ranges::count(kMixedCaseKeys, key) == 0;
}

// The 15 buttons end at 4 + 14 * 180 + 176 = 2700 and the lower rows at 168, so each block fits
// its band with a small margin. More captions need larger numbers here.
constexpr int kSheetWidth = 2710;
constexpr int kBlockHeight = 176;

/// Every caption that the game shows, in a button or a dialog's field.
struct CaptionBlock : Sprite {
    struct Caption {
        std::string_view key;
        // Points to a child of the block, so it is valid only as long as the block keeps that
        // child.
        TextField* field;
        int smallestSize;
    };

    explicit CaptionBlock(Localization& texts) {
        // The number of lines is what the caption may break into, and smallest is the font size
        // below which it no longer counts as legible.
        const auto write = [&](TextField& field, std::string_view key, int lines, int smallest) {
            texts.locText(field, key, lines, true,
                          inCapitals(key) ? Localization::CASE_UP : Localization::CASE_UP_FIRST);
            captions.push_back({key, &field, smallest});
        };
        for (double x = 4; const auto key : kButtonKeys) {
            auto& button = add<ui::TextButton>("", Rect{x, 4, 176, 68}, ui::kMint, "star");
            write(button.caption(), key, 2, 14);
            x += 180;
        }
        for (int i = 0; const auto key : kTitleKeys) {
            // Five titles go in a row: the one with i = 7 lands in row 1, column 2, at x = 4 + 2 *
            // 364 = 732 and y = 76 + 48 = 124.
            const int row = i / 5;
            write(dialogField({4.0 + i % 5 * 364, 76.0 + row * 48, 360, 44}), key, 1, 17);
            ++i;
        }
        for (double x = 1830; const auto key : kMessageKeys) {
            write(dialogField({x, 76, 430, 92}), key, 3, 18);
            x += 436;
        }
    }

    TextField& dialogField(const Rect& box) {
        // The background has to be added before the field, or it would cover the text.
        add<Fill>("", box, ui::kCream, 1);
        return adopt("", ui::field(box, 28));
    }

    std::vector<Caption> captions;
};

/// With QUILLFEN_CAPTION_SHEET set to a file name, this also draws them all on one sheet.
TEST_F(Captions, FitLegiblyInEveryLanguage) {
    auto& texts = LocalizationGAMETITLE::instance();
    auto& block = stage().add<CaptionBlock>("", texts);
    const char* sheetFile = std::getenv("QUILLFEN_CAPTION_SHEET");
    Image sheet;
    if (sheetFile) sheet = Image(kSheetWidth, kBlockHeight * kLanguages.size(), ui::kLilac);

    for (double top = 0; const LanguageRow& row : kLanguages) {
        openStore("localization").setText("loc", row.shortCode);
        // Some languages share a short code, so the code alone would not select every row of the
        // table.
        openStore("localization").setText("locIcon", row.iconLabel);
        texts.loadCookiesOrUseOSlangOrSetDefault();
        for (const auto& [key, field, smallestSize] : block.captions) {
            SCOPED_TRACE(testing::Message() << row.suffix << ' ' << key << ' ' << field->text());
            // Long texts are set in a smaller size to fit, so fitting alone proves little; the
            // size needs a lower limit too.
            EXPECT_GE(*field->format().size, smallestSize);
            EXPECT_LT(field->textWidth(), field->width());
            EXPECT_LT(field->textHeight(), field->height());
            // Upper-casing knows no locale, and would take the dot off a Turkish i.
            if (row.shortCode == "TR" && inCapitals(key)) {
                EXPECT_THAT(*texts.getTxt(key), testing::Not(testing::HasSubstr("i")));
            }
        }
        // Shifts each language down by one band, so the second one starts at 176.
        if (sheetFile) sheet.draw(block, {.ty = top});
        top += kBlockHeight;
    }
    // Checked after the loop, so that it covers the loading of every language.
    EXPECT_FALSE(logged("LOCALISATION ERROR"));
    // Passes at once if no sheet was asked for; otherwise the file must really have been written.
    EXPECT_TRUE(!sheetFile || File(sheetFile).write(sheet.encodePng()));
}

}  // namespace
}  // namespace qf
