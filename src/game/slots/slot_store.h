#pragma once

#include <map>
#include <optional>

#include "game/slots/slot_records.h"
#include "runtime/display/effects.h"

namespace qf {

inline constexpr int kSlotCount = 4;

struct SavedCharacter {
    SlotPartRecord chnge_arr;
    SlotTransformRecord alter_arr;
    /// The parts that have a colour of their own, by category.
    std::map<int, Rgb> colours;

    bool operator==(const SavedCharacter&) const = default;
};

/// One of the eight save slots, as the keys of the store "log2" hold it.
class SlotStore {
public:
    /// Slots are numbered from 1.
    SlotStore(Figure figure, int number) : figure_(figure), number_(number) {}

    /// Whether the slot has ever been saved into.
    bool star() const;
    /// None for an empty slot, and for one whose records have the wrong type or length.
    std::optional<SavedCharacter> read() const;

    /// Puts the whole slot on disk at once. When that fails the slot stays as it was.
    bool shared(const SavedCharacter& character) const;
    /// Turns the slot's own colour for a category off. Its stored number stays.
    void clearColour(int category) const;

private:
    std::string key(std::string_view stem, std::string_view ending = {}) const;
    std::string usedKey() const;
    std::string partsKey() const;
    std::string transformsKey() const;

    Figure figure_;
    int number_;
};

}  // namespace qf
