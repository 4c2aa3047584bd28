#pragma once

#include "game/wardrobe.h"
#include "runtime/display/button.h"

namespace qf {

/// The menu's backdrop with its two children, `person_mc`, who are clear until the intro.
class MenuBackdrop : public Sprite {
public:
    MenuBackdrop();
};

/// The card with which the player chooses the girl or the boy.
class CharacterButton : public Button {
public:
    explicit CharacterButton(Figure figure);
};

}  // namespace qf
