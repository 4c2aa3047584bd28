/*
 * Saves the live figure into slots, loads slots back onto it and keeps the thumbnails in step.
 * Loading takes two steps: choose() leaves a mark, and applyChosenSlot() later consumes it, reads
 * the slot and draws it. Drawing on the live figure and on a thumbnail takes the same path, with
 * frames first, then tints, then transforms. What was loaded is remembered for each figure,
 * because it decides which colours a later save keeps and which slot a page's reset may change.
 */
#include "game/slots/slots.h"

#include <utility>

#include "game/clips/figure_clip.h"
#include "game/clips/slot_dialog.h"
#include "game/main_clip.h"

namespace qf {
namespace {

/// Draws a saved character on the live figure or on a thumbnail's.
void load_displayPerson(const SavedCharacter& saved, FigureClip& figure, MovieClip& backdrop) {
    const CharacterRecord record = toCharacterRecord(saved.chnge_arr);
    figure.show(record);
    backdrop.gotoAndStop(record[kBackdropEntry]);
    // A frame change brings a new inner clip, so tints and nudges have to come after it.
    for (const auto& [category, colour] : saved.colours) {
        figure.tint(category, ColorTransform::solid(colour));
    }
    displayPerson13(saved.alter_arr, figure);
}

Sprite& thumbnailOf(const MainClip& main, Figure figure, int slot) {
    return main.child<SlotDialog>(screensOf(figure).slotDialog).button(slot).child("save_mc");
}

/// Draws a slot on its thumbnail.
void displayPerson1a(Sprite& thumbnail, const SavedCharacter& saved) {
    thumbnail.setAlpha(1);
    load_displayPerson(saved, thumbnail.child<FigureClip>("person_mc"),
                       thumbnail.child<MovieClip>("bg_mc"));
}

/// The same right after a save, when a part that stays may have lost its colour.
void displayPerson1(Sprite& thumbnail, const SavedCharacter& saved) {
    auto& common_mc = thumbnail.child<FigureClip>("person_mc");
    // Drawing only adds the tints that the saved character has, so every recolourable part is
    // reset first. Otherwise a part saved without a colour would keep the thumbnail's former one.
    for (const ColourTarget& target : common_mc.wardrobe().colourTargets) {
        common_mc.tint(target.category, {});
    }
    displayPerson1a(thumbnail, saved);
}

}  // namespace

bool Slots::frame_set_fun(Figure figure, int slot) {
    const FigureClip& live = main_.liveFigure();
    return slot_store_fun(figure, slot,
                          {captureParts(live, main_.backdrop().currentFrame()),
                           captureTransforms(live), decideColours(figure)});
}

bool Slots::slot_store_fun(Figure figure, int slot, const SavedCharacter& saved) {
    // The write comes first, so that a failure leaves both the thumbnail and the load state as
    // they were.
    if (!SlotStore(figure, slot).shared(saved)) return false;
    displayPerson1(thumbnailOf(main_, figure, slot), saved);
    // Once the loaded slot is overwritten it holds a new save, and a later clearLoadedColours()
    // must not switch off colours in it.
    if (auto& loaded = loads_.at(figure).loaded_image; loaded == slot) loaded.reset();
    return true;
}

// Starts from the loaded slot's colours, if there are any, and lets the live state override them.
// Suppose the slot has colours for categories 1 and 3: a colour picked for 1 replaces the loaded
// one, and load_value set on 3 without a pick removes it, so the save holds category 1 alone. A
// category with neither keeps its loaded colour.
std::map<int, Rgb> Slots::decideColours(Figure figure) const {
    const auto loaded =
        loads_.at(figure).load_color ? SlotStore(figure, str3_).read() : std::nullopt;
    std::map<int, Rgb> colours = loaded ? loaded->colours : std::map<int, Rgb>{};
    for (const auto& [category, live] : main_.character(figure).colours) {
        if (live.get_color) {
            colours[category] = *live.get_color;
        } else if (live.load_value) {
            colours.erase(category);
        }
    }
    return colours;
}

void Slots::addfun1(Figure figure) const {
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        // An empty or unreadable slot is passed over, and its thumbnail stays as it is.
        if (const auto saved = SlotStore(figure, slot).read()) {
            displayPerson1a(thumbnailOf(main_, figure, slot), *saved);
        }
    }
}

void Slots::addfun(Figure figure) const {
    addfun1(figure);
    main_.character(figure).clearAllValues();
}

void Slots::choose(Figure figure, int slot) {
    str3_ = slot;
    // Only a mark: the live figure does not change until applyChosenSlot() runs. Choosing again
    // before that replaces the mark.
    loads_.at(figure).loadframe = slot;
    main_.character(figure).clearAllValues();
}

bool Slots::applyChosenSlot(Figure figure) {
    Loads& loads = loads_.at(figure);
    // Taking the mark out here makes a choice count once, even when the slot then turns out to be
    // empty or unreadable.
    const std::optional<int> slot = std::exchange(loads.loadframe, std::nullopt);
    const auto saved = slot ? SlotStore(figure, *slot).read() : std::nullopt;
    if (!saved) return false;

    addfun1(figure);
    loads.load_color = true;
    loads.loaded_image = slot;
    Character& character = main_.character(figure);
    character.personArray = toCharacterRecord(saved->chnge_arr);
    // Picks made before the load are dropped, so that they cannot override the loaded colours at
    // the next save.
    character.colours.clear();
    load_displayPerson(*saved, main_.liveFigure(), main_.backdrop());
    main_.picking.markWornItems();
    return true;
}

void Slots::clearLoadedColours(Figure figure, const std::vector<int>& categories) const {
    // Without a loaded slot, or after it has been saved into, there is nothing to clear and the
    // store is not touched.
    if (const auto slot = loads_.at(figure).loaded_image) {
        for (const int category : categories) SlotStore(figure, *slot).clearColour(category);
    }
}

}  // namespace qf
