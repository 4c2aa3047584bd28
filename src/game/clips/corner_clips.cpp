/*
 * Sets up three small corner clips, two of which fetch their content from a shared object when
 * they reach frame 1, not when they are built.
 */
#include "game/clips/corner_clips.h"

#include "localization/combo_box.h"
#include "localization/game_texts.h"
#include "privacy/boot_up.h"
#include "ui/widgets.h"

namespace qf {

MusicButton::MusicButton() : Button(ui::buttonLooks(72, 74, ui::kWhite), 2) {
    setPosition(16, 16);
    placeOnEach(1, 2, "", [](int frame) {
        return ui::icon(frame == 1 ? "music-on" : "music-off", {36, 35}, 50);
    });
}

LanguageChooserHost::LanguageChooserHost() {
    setPosition(24, 684);
    setScale(2);
    // A later host takes the chooser over, so this one cannot count on keeping it.
    addFrameScript(1, [this] { addChild(LocalizationGAMETITLE::instance().mcComboBox()); });
}

PrivacyButtonHost::PrivacyButtonHost() {
    // Its place only chooses the corner.
    setPosition(1200, 60);
    addFrameScript(1, [this] { BootUp::instance().addConfigBtn(*this); });
}

}  // namespace qf
