#pragma once

#include <map>
#include <optional>

#include "game/wardrobe.h"
#include "runtime/display/effects.h"

namespace qf {

/// What the editor knows of one recolourable part, from which a save decides the part's colour.
struct LiveColour {
    /// The colour picked since the part's item last changed, if any.
    std::optional<Rgb> get_color;
    /// The item has changed since the last pick or load, so a loaded colour no longer shows.
    bool load_value = false;
};

/// The girl or the boy as the editor holds them. Tints and nudges live on the figure's clips.
struct Character {
    CharacterRecord personArray = kNewCharacter;
    /// The current category, on which the pads and the palette act; 0 before any tab was shown.
    int hzFlag = 0;
    /// By category.
    std::map<int, LiveColour> colours;

    /// Another item has come into the category, so neither a picked nor a loaded colour shows.
    void dropColour(int category) {
        colours[category] = {.get_color = std::nullopt, .load_value = true};
    }

    /// Forgets the picked colours.
    void clearAllValues() {
        for (auto& [category, colour] : colours) colour.get_color.reset();
    }
};

}  // namespace qf
