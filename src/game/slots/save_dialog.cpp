/*
 * Carries one save from the choice of a slot to the store. Opening the dialog fixes the figure and
 * a click fixes the slot; both stay in members because the overwrite question is answered by a
 * later event. A used slot goes through that question first, while an empty one is written at
 * once.
 */
#include "game/slots/save_dialog.h"

#include "game/clips/slot_dialog.h"
#include "game/export/gallery_wallpaper.h"
#include "game/main_clip.h"

namespace qf {

void SaveDialog::resetEvt() {
    main_.sounds.play(click1_snd);
    figure_ = main_.page().figure;
    main_.child<SlotDialog>(screensOf(figure_).slotDialog)
        .open(SlotDialog::Purpose::Save, {this, &SaveDialog::clickEvt},
              {this, &SaveDialog::closeEvt});
}

void SaveDialog::clickEvt(int slot) {
    main_.sounds.play(click1_snd);
    str2_ = slot;
    if (SlotStore(figure_, slot).star()) {
        resave_fun();
    } else {
        save_over_fun();
    }
}

void SaveDialog::closeEvt() {
    main_.sounds.play(click1_snd);
    main_.navigation.hide({screensOf(figure_).slotDialog, "over_btn"});
}

void SaveDialog::resave_fun() {
    Sprite& question = main_.child("over_btn");
    question.setVisible(true);
    question.child("yes_btn").addEventListener(MouseEvent::CLICK, {this, &SaveDialog::yesEvt});
    question.child("no_btn").addEventListener(MouseEvent::CLICK, {this, &SaveDialog::noEvt});
}

void SaveDialog::yesEvt() {
    // Answering yes closes the question just as no does, click sound included, and then writes.
    // The save_play clip runs only when the write succeeded.
    noEvt();
    if (save_over_fun()) main_.child<MovieClip>("save_play").gotoAndPlay(2);
}

void SaveDialog::noEvt() {
    main_.sounds.play(click1_snd);
    main_.navigation.hide({"over_btn"});
}

bool SaveDialog::save_over_fun() {
    const bool saved = main_.slots.frame_set_fun(figure_, str2_);
    if (!saved) GalleryWallpaper::instance().showErrorNotice();
    return saved;
}

}  // namespace qf
