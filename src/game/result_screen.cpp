/*
 * Runs the result screen: it wires the buttons on entry, places the figure once the screen's clips
 * exist, and leads back to the editor or the character choice. `enterShow` stores the figure,
 * which the delayed `init2` and a later `backGame` both rely on.
 */
#include "game/result_screen.h"

#include "game/export/gallery_wallpaper.h"
#include "game/main_clip.h"
#include "runtime/core/components.h"

namespace qf {

void ResultScreen::enterShow(Figure figure) {
    figure_ = figure;
    main_.child("pic_btn").addEventListener(MouseEvent::MOUSE_DOWN,
                                            {&main_.photo, &Photo::takePic});
    main_.photo.showMicGrant_IOS();
    // At once, so that a button which this device cannot serve is never painted.
    if (figure == Figure::Girl) bindExporter();
    // The placement waits for the marker clip, whereas the listeners above are attached at once.
    main_.navigation.doLater("detect2Mc", {this, &ResultScreen::init2});
}

void ResultScreen::init2() {
    main_.sounds.play(surprice_snd);
    main_.navigation.sfFun(screensOf(figure_).resultPlacement);
    if (figure_ == Figure::Girl) main_.editor.displayPerson(figure_);
}

// The exporter is a shared instance, so each entry hands it the current main clip, the clips to
// hide and this screen's two buttons before starting it.
void ResultScreen::bindExporter() const {
    Sprite& gallery = main_.child("btnSave");
    Sprite& wallpaper = main_.child("btnWall");
    GalleryWallpaper& exporter = GalleryWallpaper::instance();
    exporter.e_printMcArr({PrintParameters{.alsoInGallery = true}, &main_});
    exporter.e_hideMcArr(allButTheScene(main_));
    exporter.e_btnGallary(gallery);
    exporter.e_btnWallpaper(wallpaper);
    exporter.start(findComponent<WallpaperManager>());
    for (Sprite* button : {&gallery, &wallpaper}) {
        button->addEventListener(MouseEvent::MOUSE_DOWN, {&main_.sounds, &Sounds::onBtnSfx});
    }
}

void ResultScreen::replayGame() {
    main_.sounds.play(click1_snd);
    main_.sounds.activateSound(true);
    // Both figures are reset, not just the one on show, because the player may pick either at the
    // choice screen.
    for (const Figure figure : kFigures) {
        main_.slots.addfun(figure);
        main_.character(figure).personArray = kNewCharacter;
    }
    main_.gotoAndStop(kChoice);
}

void ResultScreen::backGame() {
    main_.sounds.play(click1_snd);
    main_.gotoAndStop(screensOf(figure_).facePage);
}

}  // namespace qf
