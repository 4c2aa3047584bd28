/*
 * Gathers small timeline clips that mostly act through frame scripts. The intro and the blocker
 * drive the main clip from chosen frames, and the two hosts fetch their content from shared
 * objects when frame 1 runs, not at construction.
 */
#include "game/clips/small_clips.h"

#include "game/main_clip.h"
#include "localization/combo_box.h"
#include "localization/game_texts.h"
#include "privacy/boot_up.h"
#include "runtime/display/stage.h"
#include "runtime/time/tween.h"
#include "ui/progress_bar.h"
#include "ui/widgets.h"

namespace qf {

PreloaderContent::PreloaderContent() : MovieClip(2) {
    add<Shape>("", Drawing::file("screens/title.svg"), Point{640, 230});
    adopt("loading", ui::field({340, 410, 600, 64}, 40));
    add<ui::ProgressBar>("loadbar", Rect{340, 486, 600, 56});
    // Lies within the bar's area, so it is adopted after the bar to be drawn over it.
    adopt("Loader_txt", ui::field({540, 496, 200, 40}, 26));
    adopt("wait", ui::field({340, 556, 600, 48}, 26));
}

MusicButton::MusicButton() : Button(ui::buttonLooks(72, 74, ui::kWhite), 2) {
    setPosition(16, 16);
    placeOnEach(1, 2, "", [](int frame) {
        return ui::icon(frame == 1 ? "music-on" : "music-off", {36, 35}, 50);
    });
}

TitleIntroClip::TitleIntroClip(MainClip& main) : MovieClip(5) {
    addFrameScript(5, [this, &main] {
        // Without the stop the timeline would wrap round and start the intro again.
        stop();
        main.menu.tweenFun();
    });
    play();
}

InputBlockerClip::InputBlockerClip(MainClip& main) : MovieClip(12) {
    constexpr int kFirst = 2;
    constexpr int kLast = 11;
    place(kFirst, kLast, "badge", [] {
        auto badge = std::make_shared<Sprite>();
        badge->setPosition(kStageRect.centre());
        badge->setRestingScale(Point{1, 1});
        badge->add<Shape>("", ui::plate({-100, -100, 200, 200}, ui::kMint, 100, 5));
        badge->addChild(ui::icon("check", {0, 0}, 140));
        return badge;
    });
    setPose([this](int frame) {
        // The badge exists on frames 2 to 11 only, so on frames 1 and 12 there is nothing to
        // scale.
        if (DisplayObject* badge = findChild("badge")) {
            // The badge grows over five frames: frame 2 gives 0.2 before easing and frame 6 gives
            // 1, where the cap holds it until it is removed.
            badge->setScale(easeOutBack(std::min((frame - 1) / 5.0, 1.0)));
        }
    });
    // The blocker hide_mc belongs to the main clip, so this pair of scripts must stay matched: a
    // run that is halted before frame 11 would leave it visible.
    addFrameScript(kFirst, [&main] { main.child("hide_mc").setVisible(true); });
    addFrameScript(kLast, [&main] { main.child("hide_mc").setVisible(false); });
    addFrameScript(totalFrames(), [this] { stop(); });
}

LanguageChooserHost::LanguageChooserHost() {
    setPosition(24, 684);
    // The chooser is added as a child and so appears at twice its own size.
    setScale(2);
    addFrameScript(1, [this] { addChild(LocalizationGAMETITLE::instance().mcComboBox()); });
}

PrivacyButtonHost::PrivacyButtonHost() {
    // Its place only chooses the corner.
    setPosition(1200, 60);
    addFrameScript(1, [this] { BootUp::instance().addConfigBtn(*this); });
}

}  // namespace qf
