/*
 * Checks how the game and the SDK texts settle on a language from the stored choice, the device's
 * language and the first row of the table. Each case sets the device language, launches, fills the
 * store and only then asks for the language, because the choice is made from what is there at that
 * point.
 */
#include "localization/game_texts.h"
#include "localization/sdk_texts.h"
#include "runtime/io/store.h"
#include "support/game_test.h"

namespace qf {
namespace {

using LanguageChoice = GameTest;

std::string_view gameLanguage() {
    return LocalizationGAMETITLE::instance().langNow()->iconLabel;
}

TEST_F(LanguageChoice, TakesTheStoreThenTheDeviceThenTheFirstRow) {
    struct Case {
        std::string device, code, icon, expected;
    };
    // A stored code beats the device, and the icon only decides between rows sharing that code: AR
    // with es_ar gives es_ar, but DE with es_ar gives de. An icon without a code is ignored. An
    // unknown code leads to the first row, not to the device's language.
    const std::vector<Case> cases{
        {"fr", "", "", "fr"},           {"zh-TW", "", "", "zh"},
        {"pt-BR", "", "", "pt"},        {"en", "", "", "en_uk"},
        {"ar", "", "es_ar", "ar"},      {"el", "", "", "en_us"},
        {"", "", "", "en_us"},          {"fr", "MX", "", "es_mx"},
        {"fr", "AR", "", "ar"},         {"fr", "EN", "", "en_uk"},
        {"fr", "AR", "es_ar", "es_ar"}, {"fr", "EN", "en_us", "en_us"},
        {"fr", "DE", "es_ar", "de"},    {"fr", "日本語", "ja", "en_us"},
    };
    for (const auto& [device, code, icon, expected] : cases) {
        SCOPED_TRACE(testing::Message() << device << '/' << code << '/' << icon);
        world.system.language = device;
        launch();
        openStore("localization").setText("loc", code);
        openStore("localization").setText("locIcon", icon);
        EXPECT_EQ(gameLanguage(), expected);
        EXPECT_EQ(LocVORKELT::INS().langNow()->iconLabel, expected);
    }
}

TEST_F(LanguageChoice, TheFirstRunFixesTheLanguage) {
    // In the second pass the device says "de", but the "FR" saved by the first pass wins.
    for (const char* device : {"fr", "de"}) {
        world.system.language = device;
        launch();
        EXPECT_EQ(gameLanguage(), "fr");
        EXPECT_EQ(openStore("localization").text("loc"), "FR");
    }
}

TEST_F(LanguageChoice, AChoiceThatIsNoTextOrCannotBeSavedStopsNothing) {
    world.system.language = "de";
    launch();
    // A number is no usable code, so the device's German applies, although that choice cannot be
    // saved either.
    openStore("localization").setInteger("loc", 7);
    files().mayWrite = [](const auto&) { return false; };
    EXPECT_EQ(LocalizationGAMETITLE::INS().getTxt(GameTextKeys::IDS_TR_YES), "Ja");
}

}  // namespace
}  // namespace qf
