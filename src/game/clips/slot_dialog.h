#pragma once

#include "game/wardrobe.h"
#include "runtime/display/movie_clip.h"

namespace qf {

/// A figure's four slots with their thumbnails, for saving and for loading. It starts hidden.
class SlotDialog : public Sprite {
public:
    enum class Purpose { Save, Load };

    explicit SlotDialog(Figure figure);

    /// Shows the dialog. Its clicks go to these handlers until it is opened again.
    void open(Purpose purpose, Bound<int> slotClicked, Callback closeClicked);

    /// The button `btn<slot>`, which holds the thumbnail `save_mc` with `bg_mc` and `person_mc`.
    Sprite& button(int slot) const { return child("btn" + std::to_string(slot)); }

private:
    Bound<int> slotClicked_;
    Callback closeClicked_;
};

/// Asks whether a used slot may be overwritten. It starts hidden.
class OverwritePrompt : public Sprite {
public:
    OverwritePrompt();
};

}  // namespace qf
