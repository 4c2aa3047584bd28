#include "game/result_screen.h"

#include "game/main_clip.h"

namespace qf {

void ResultScreen::enterShow(Figure figure) {
    figure_ = figure;
    main_.navigation.doLater("detect2Mc", {this, &ResultScreen::init2});
}

void ResultScreen::init2() {
    main_.sounds.play(surprice_snd);
    main_.navigation.sfFun(screensOf(figure_).resultPlacement);
    if (figure_ == Figure::Girl) main_.editor.displayPerson(figure_);
}

void ResultScreen::replayGame() {
    main_.sounds.play(click1_snd);
    main_.sounds.activateSound(true);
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
