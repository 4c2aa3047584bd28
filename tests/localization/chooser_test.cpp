/*
 * Works the language chooser with pointer moves and taps, and checks its timing, its layout and
 * what a choice changes. show() puts the combo box of a set of texts into a new host on the stage,
 * and part() finds pieces of it by path. The popup opens and shuts over several ticks, so a test
 * has to let ticks pass between moving the pointer and looking. A choice is stored, which is how
 * the SDK's own texts and the next run learn of it.
 */
#include <cmath>

#include "localization/game_texts.h"
#include "localization/sdk_texts.h"
#include "support/game_test.h"
#include "ui/widgets.h"

namespace qf {
namespace {

class Chooser : public RuntimeTest {
protected:
    Chooser() { show(LocalizationGAMETITLE::instance()); }

    static void show(Localization& texts) {
        // Clearing the stage first leaves only one "host", so the paths used by part() stay
        // unambiguous.
        stage().removeChildren();
        auto& host = stage().add<Sprite>("host");
        host.setPosition(24, 684);
        host.setScale(2);
        host.addChild(texts.mcComboBox());
    }

    template <class T = MovieClip>
    T& part(const std::string& path) const {
        return drive->get<T>("stage.mcComboBox" + path);
    }
    Sprite& popup() const { return part<Sprite>(".selectPopUp"); }

    void pick(std::string_view iconLabel) const {
        drive->tap("stage.mcComboBox");
        // The popup needs these two ticks to open fully before a flag is tapped.
        drive->waitTicks(2);
        drive->tap("stage.mcComboBox." + std::string(iconLabel));
    }

    static constexpr Point kOnFace{300, 730};
    static constexpr Point kAway{900, 400};
};

TEST_F(Chooser, OpensInTwoTicksAndShutsInThree) {
    const auto expectTicks = [&](std::initializer_list<std::pair<double, bool>> steps) {
        // Each pair describes the state after one more tick: the popup's alpha and whether it is
        // still visible.
        for (const auto& [alpha, open] : steps) {
            drive->waitTicks(1);
            EXPECT_EQ(popup().alpha(), alpha);
            EXPECT_EQ(popup().visible(), open);
            EXPECT_EQ(part("").currentFrame(), open ? 2 : 1);
        }
    };
    expectTicks({{0, false}});
    stage().movePointer(kOnFace);
    expectTicks({{0.5, true}, {1, true}, {1, true}});
    stage().movePointer(kAway);
    // The alpha is 0 after the second tick, but the popup is hidden and the frame goes back to 1
    // only in the third.
    expectTicks({{0.5, true}, {0, true}, {0, false}});

    // It works again in its next host.
    show(LocalizationGAMETITLE::instance());
    stage().movePointer(kOnFace);
    expectTicks({{0.5, true}, {1, true}});
    // Clears the changes noted so far. An open popup at rest must cause no new ones, or the stage
    // would be redrawn for nothing.
    stage().takeChange();
    drive->waitTicks(3);
    EXPECT_FALSE(stage().takeChange());
}

TEST_F(Chooser, ASlowPointerReachesEveryFlagInAStraightLine) {
    for (const LanguageRow& row : kLanguages) {
        SCOPED_TRACE(row.iconLabel);
        stage().movePointer(kOnFace);
        drive->waitTicks(2);
        const std::string button = "." + std::string(row.iconLabel);
        const Point to = drive->pressPoint("stage.mcComboBox" + button);
        // With a tick after each hundredth of the way, any gap between the face and a flag would
        // give the popup time to start fading.
        for (int step = 1; step <= 100; ++step) {
            stage().movePointer({std::lerp(kOnFace.x, to.x, step / 100.0),
                                 std::lerp(kOnFace.y, to.y, step / 100.0)});
            drive->waitTicks(1);
            ASSERT_EQ(popup().alpha(), 1);
        }
        EXPECT_EQ(part(button).currentFrame(), 2);
        EXPECT_EQ(part(button + ".flag").currentLabel(), row.iconLabel);
    }
    // The pointer has gone on to the last language, so the first flag must have lost its
    // highlight.
    EXPECT_EQ(part(".en_us").currentFrame(), 1);
    EXPECT_EQ(part(".cs").x(), 0);
    EXPECT_EQ(part(".cs").y(), -325);
    // The popup opens upwards and must not stick out above the top of the stage.
    EXPECT_GE(popup().stageMatrix().map(popup().bounds()).y, 0);
}

TEST_F(Chooser, APickRewritesTheGameAtOnceAndTheSdkWhenItChoosesAgain) {
    const auto caption = ui::field({0, 0, 300, 60}, 20);
    const auto sdkCaption = ui::field({0, 0, 300, 60}, 20);
    LocalizationGAMETITLE::instance().locText(*caption, GameTextKeys::IDS_TR_YES);
    LocVORKELT::INS().locText(*sdkCaption, SdkTextKeys::IDS_TR_NEW);

    pick("sv");
    EXPECT_FALSE(popup().visible());
    EXPECT_EQ(caption->text(), "Ja");
    EXPECT_EQ(part<TextField>(".txt").text(), "SVENSKA");
    EXPECT_EQ(part(".flag").currentLabel(), "sv");
    EXPECT_EQ(part<TextField>(".da.txt").format().size, 10);
    // The SDK texts keep their language until they read the store again, so the pick of Swedish
    // does not touch them yet.
    EXPECT_EQ(sdkCaption->text(), "New");

    pick("de");
    EXPECT_EQ(part<TextField>(".da.txt").format().size, 12);
    LocVORKELT::INS().loadCookiesOrUseOSlangOrSetDefault();
    EXPECT_EQ(sdkCaption->text(), "Neu");
    EXPECT_EQ(LocVORKELT::INS().mcComboBox(), nullptr);
}

TEST_F(Chooser, LanguagesThatShareACodeSurviveARestart) {
    // These are two pairs with one code each, AR and EN, so a restart can tell them apart only if
    // the icon label was stored too.
    for (const char* iconLabel : {"es_ar", "ar", "en_us", "en_uk"}) {
        pick(iconLabel);
        launch();
        EXPECT_EQ(LocVORKELT::INS().langNow()->iconLabel, iconLabel);
        // The launch leaves the chooser without a host, so it has to be shown again before its
        // flag can be looked at.
        show(LocalizationGAMETITLE::instance());
        EXPECT_EQ(part(".flag").currentLabel(), iconLabel);
    }
}

TEST_F(Chooser, CentresItsColumnsAndHasAStandByFlag) {
    struct Table : Localization {
        Table() {
            // A first language must be there before loading, so that there is something to choose;
            // the second is added afterwards.
            addLanguage("", kLanguages.front());
            loadCookiesOrUseOSlangOrSetDefault();
            addLanguage("", {"EO", "eo", "EO", "esperanto"});
        }
    } table;
    show(table);
    EXPECT_EQ(part(".eo").x() + part(".eo").width() / 2, 75);
    // Without a drawing of its own the list entry shows "gg", while the face shows en_us once the
    // language is picked.
    EXPECT_EQ(part(".eo.flag").currentLabel(), "gg");
    EXPECT_TRUE(logged("flag clip is missing: eo"));

    pick("eo");
    EXPECT_EQ(part<TextField>(".txt").text(), "ESPERANTO");
    EXPECT_EQ(part(".flag").currentLabel(), "en_us");
}

}  // namespace
}  // namespace qf
