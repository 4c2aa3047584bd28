/*
 * Maps one slot of one figure to keys in a shared store and converts between those entries and a
 * SavedCharacter. Each key carries the slot number, and the girl's and the boy's keys differ in
 * stem or ending, so that their slots can share the store. A slot counts as filled through its
 * used flag, and its colours count only while their own flags are on.
 */
#include "game/slots/slot_store.h"

#include "runtime/core/strings.h"
#include "runtime/io/json.h"
#include "runtime/io/store.h"

namespace qf {
namespace {

/// What the key "bg" holds. The character's real backdrop is the last entry of its part record.
constexpr int bgFlag = 1;

Store& sharedobj() {
    return openStore("log2");
}

template <class Record>
std::optional<Record> readRecord(const Json& stored) {
    Record record{};
    // The length must match exactly, and one entry that is not a number rejects the whole record,
    // so a caller never gets a half-filled one.
    if (!stored.is_array() || stored.size() != record.size()) return std::nullopt;
    for (std::size_t i = 0; i < record.size(); ++i) {
        if (!stored[i].is_number()) return std::nullopt;
        if constexpr (std::is_integral_v<typename Record::value_type>) {
            record[i] = toInt32(stored[i].get<double>());
        } else {
            record[i] = stored[i].get<double>();
        }
    }
    return record;
}

}  // namespace

bool SlotStore::star() const {
    return sharedobj().flag(usedKey());
}

std::optional<SavedCharacter> SlotStore::read() const {
    const Store& store = sharedobj();
    const auto parts = readRecord<SlotPartRecord>(store.value(partsKey()));
    const auto transforms = readRecord<SlotTransformRecord>(store.value(transformsKey()));
    // The used flag alone is not enough: both records have to be readable as well.
    if (!star() || !parts || !transforms) return std::nullopt;

    SavedCharacter character{*parts, *transforms, {}};
    for (const ColourTarget& target : wardrobeOf(figure_).colourTargets) {
        if (store.flag(key(target.flagKey))) {
            character.colours[target.category] = toRgb(store.integer(key(target.numberKey)));
        }
    }
    return character;
}

bool SlotStore::shared(const SavedCharacter& character) const {
    Store& store = sharedobj();
    return store.commit([&] {
        // Set only at the girl's first save into this slot. The test has to come before the next
        // line, which sets the flag that star() reads.
        if (figure_ == Figure::Girl && !star()) store.setFlag(key("la"), true);
        store.setFlag(usedKey(), true);
        store.setValue(partsKey(), character.chnge_arr);
        store.setValue(transformsKey(), character.alter_arr);
        store.setInteger(key(figure_ == Figure::Girl ? "bg" : "boy_bg"), bgFlag);
        for (const ColourTarget& target : wardrobeOf(figure_).colourTargets) {
            const auto colour = character.colours.find(target.category);
            const bool coloured = colour != character.colours.end();
            // The flag is written for uncoloured parts too, to turn off one left by an earlier
            // save. The old number may stay behind, since read() looks at it only when the flag is
            // on.
            store.setFlag(key(target.flagKey), coloured);
            if (coloured) store.setInteger(key(target.numberKey), static_cast<int>(colour->second));
        }
    });
}

void SlotStore::clearColour(int category) const {
    for (const ColourTarget& target : wardrobeOf(figure_).colourTargets) {
        if (target.category == category) sharedobj().setFlag(key(target.flagKey), false);
    }
    // The boy's back hair has a flag but never a colour of its own.
    if (figure_ == Figure::Boy && category == kHair2) {
        sharedobj().setFlag(key("boy_hair2color_change"), false);
    }
}

// For slot 3, the stem "star" with the ending "a" gives "star3a".
std::string SlotStore::key(std::string_view stem, std::string_view ending) const {
    return std::string(stem) + std::to_string(number_) + std::string(ending);
}

std::string SlotStore::usedKey() const {
    return key("star", figure_ == Figure::Girl ? "" : "a");
}

std::string SlotStore::partsKey() const {
    return key("chnge_arr", figure_ == Figure::Girl ? "" : "a");
}

std::string SlotStore::transformsKey() const {
    // Here the stem tells the figures apart, not an ending: slot 2 is "alter_arr2" for the girl
    // and "alter2_arr2" for the boy.
    return key(figure_ == Figure::Girl ? "alter_arr" : "alter2_arr");
}

}  // namespace qf
