#pragma once

#include <map>

#include "game/slots/slot_store.h"
#include "runtime/core/tracked.h"

namespace qf {

class MainClip;

/// Moves characters between the live figure, the save slots and the slots' thumbnails.
class Slots : public Tracked {
public:
    explicit Slots(MainClip& main) : main_(main) {}

    /// Saves the live figure into a slot and redraws that thumbnail. Gives false, with nothing
    /// changed, when the slot could not be written.
    bool frame_set_fun(Figure figure, int slot);

    /// Redraws the thumbnails of the figure's used slots.
    void addfun1(Figure figure) const;
    /// The same, and forgets the colours picked for the figure.
    void addfun(Figure figure) const;

    /// Marks a slot for the next set-up of the figure's face page.
    void choose(Figure figure, int slot);
    /// Puts the chosen slot on the live figure. Gives false when no slot waits.
    bool applyChosenSlot(Figure figure);

    /// A page's reset also takes these categories' colours from the slot that is loaded.
    void clearLoadedColours(Figure figure, const std::vector<int>& categories) const;

private:
    /// Writes a captured character into the slot and shows it on the slot's thumbnail.
    bool slot_store_fun(Figure figure, int slot, const SavedCharacter& saved);
    /// The colours that the live figure shows: those picked, and those that came with a load and
    /// whose items are still on.
    std::map<int, Rgb> decideColours(Figure figure) const;

    /// What each figure remembers of its loads.
    struct Loads {
        /// The slot that waits to be applied.
        std::optional<int> loadframe;
        /// The slot loaded last, until it is saved into.
        std::optional<int> loaded_image;
        /// A slot has been loaded in this run, so its colours may carry over into a save.
        bool load_color = false;
    };

    MainClip& main_;
    std::map<Figure, Loads> loads_{{Figure::Girl, {}}, {Figure::Boy, {}}};
    /// The slot chosen last, for either figure.
    int str3_ = 0;
};

}  // namespace qf
