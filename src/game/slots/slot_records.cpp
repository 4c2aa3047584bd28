/*
 * Turns a figure's state into two flat arrays and puts it back. Capturing and applying transforms
 * both walk the same table of adjustable parts, so a group's position in the array is the only
 * thing that says which part it belongs to. The part frames go through a character record instead,
 * and have to be shown before the transforms are applied.
 */
#include "game/slots/slot_records.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "game/clips/figure_clip.h"

namespace qf {
namespace {

constexpr std::size_t kGroupSize = 5;

/// A part whose transform a slot keeps.
struct Adjustable {
    int category;
    std::string_view clip;
    /// A clip that the pad moves along with it.
    std::string_view companion{};
};

/// In the order of the record's groups.
std::span<const Adjustable> modify_no_arr(Figure figure) {
    // The row order is the stored format. The girl's eyes are the sixth row and so own entries 25
    // to 29; moving a row would send the numbers of existing saves to other parts.
    static constexpr std::array<Adjustable, 10> kGirl{{
        {1, "p1", "p1n"},
        {2, "p2"},
        {8, "p8.p"},
        {9, "p9.p", "p9n.p"},
        {10, "p10.p"},
        {11, "p11.p"},
        {12, "p12.p"},
        {13, "p13.p"},
        {14, "p14.p.a"},
        {15, "p15.p"},
    }};
    static constexpr std::array<Adjustable, 10> kBoy{{
        {1, "p1.p"},
        {2, "p2.p"},
        {4, "p4.p"},
        {5, "p5.p"},
        {6, "p6.p"},
        {7, "p7.p"},
        {8, "p8.p"},
        {11, "p11.p"},
        {12, "p12.p"},
        {13, "p13.p"},
    }};
    return figure == Figure::Girl ? kGirl : kBoy;
}

/// To two decimals, a half going up.
double setPrecision(double value) {
    // For example, 0.126 becomes 0.13, and -0.125 becomes -0.12 because the floor is taken after
    // adding the half.
    return std::floor(value * 100 + 0.5) / 100;
}

}  // namespace

SlotPartRecord captureParts(const FigureClip& figure, int backdropFrame) {
    SlotPartRecord parts{};
    for (int category = 1; category <= kPartCount; ++category) {
        parts[category - 1] = figure.shownItem(category);
    }
    // The loop fills indexes 0 to 14; the backdrop is no part of the figure, so its frame comes
    // from the caller and takes index 15.
    parts.back() = backdropFrame;
    return parts;
}

SlotTransformRecord captureTransforms(const FigureClip& figure) {
    const Wardrobe& wardrobe = figure.wardrobe();
    SlotTransformRecord record{};
    auto next = record.begin();
    for (const Adjustable& part : modify_no_arr(wardrobe.figure)) {
        // Only the main clip is read. A companion has no numbers of its own and gets the main
        // clip's when the record is applied.
        const Sprite& clip = figure.child(part.clip);
        const bool rounded = wardrobe.figure == Figure::Girl && part.category == wardrobe.eyes;
        for (const double value :
             {clip.rotation(), clip.scaleX(), clip.scaleY(), clip.x(), clip.y()}) {
            *next++ = rounded ? setPrecision(value) : value;
        }
    }
    return record;
}

CharacterRecord toCharacterRecord(const SlotPartRecord& parts) {
    CharacterRecord record = kNewCharacter;
    // Entry 0 keeps the part count from kNewCharacter. The shift by one puts category 1 at entry 1
    // and the backdrop at kBackdropEntry.
    std::ranges::copy(parts, record.begin() + 1);
    return record;
}

void displayPerson13(const SlotTransformRecord& record, FigureClip& figure) {
    const Wardrobe& wardrobe = figure.wardrobe();
    std::span<const double> group(record);
    // The girl's eye pad turns her glasses with her eyes; the boy's glasses turn on their own pad.
    const bool lensTurnsWithEyes = wardrobe.figure == Figure::Girl;
    // Filled when the loop passes the eyes and used when it reaches the lens, so the eyes' row has
    // to stay before the lens row in the girl's table.
    double eyesRotation = 0;
    for (const Adjustable& part : modify_no_arr(wardrobe.figure)) {
        if (part.category == wardrobe.eyes) eyesRotation = group[0];
        const bool followsEyes = lensTurnsWithEyes && part.category == wardrobe.lens;
        for (const std::string_view path : {part.clip, part.companion}) {
            if (path.empty()) continue;
            Sprite& clip = figure.child(path);
            clip.setRotation(followsEyes ? eyesRotation : group[0]);
            clip.setScaleX(group[1]);
            clip.setScaleY(group[2]);
            clip.setPosition(group[3], group[4]);
        }
        // Moves on to the next part's five numbers; ten rows use up the 50 entries exactly.
        group = group.subspan(kGroupSize);
    }
}

}  // namespace qf
