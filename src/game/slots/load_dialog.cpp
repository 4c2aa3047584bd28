/*
 * Opens the slot dialog for loading and sends the chosen slot through the router to the editor.
 */
#include "game/slots/load_dialog.h"

#include "game/clips/slot_dialog.h"
#include "game/main_clip.h"

namespace qf {

void LoadDialog::loadgame() {
    main_.sounds.play(click1_snd);
    // Kept for the callbacks, which run later.
    figure_ = main_.page().figure;
    main_.child<SlotDialog>(screensOf(figure_).slotDialog)
        .open(SlotDialog::Purpose::Load, {this, &LoadDialog::clickEvt21},
              {this, &LoadDialog::closeEvt21});
}

void LoadDialog::clickEvt21(int slot) {
    // A tap on an empty slot does nothing and makes no sound.
    if (!SlotStore(figure_, slot).read()) return;
    main_.sounds.play(click1_snd);
    main_.slots.choose(figure_, slot);
    main_.navigation.next_page_fun();
}

void LoadDialog::closeEvt21() {
    main_.navigation.hide({screensOf(figure_).slotDialog, "over_btn"});
}

}  // namespace qf
