/*
 * Puts sound effects and music under one switch. Effects are checked before they start, while the
 * music keeps its channel and is only turned to volume 0.
 */
#include "game/sounds.h"

#include "game/main_clip.h"

namespace qf {
namespace {

constexpr int kMusicRepeats = 9999;

}  // namespace

void Sounds::play(std::string_view effect) const {
    if (sf_) mixer().play(effect);
}

void Sounds::onBtnSfx() {
    mixer().play("btnSound");
}

void Sounds::startMusic() {
    sf_ = true;
    myChannel_ = mixer().play("bg_sound", kMusicRepeats);
}

void Sounds::initC() {
    main_.child("music_mc").addEventListener(MouseEvent::CLICK, {this, &Sounds::mouseClick});
    showSwitch();
}

void Sounds::activateSound(bool activate) {
    // Does nothing before startMusic() has made a channel. Passing true cannot override a switch
    // that is off.
    if (myChannel_) myChannel_->volume = activate && sf_ ? 1 : 0;
}

void Sounds::mouseClick() {
    sf_ = !sf_;
    activateSound(true);
    showSwitch();
}

void Sounds::showSwitch() {
    main_.child<MovieClip>("music_mc").gotoAndStop(sf_ ? 1 : 2);
}

}  // namespace qf
