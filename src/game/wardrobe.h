#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/geometry.h"

namespace qf {

enum class Figure { Girl, Boy };

inline constexpr std::array kFigures{Figure::Girl, Figure::Boy};

/// What a figure wears. Entry 0 counts the parts, entries 1 to 15 hold each category's item or 0
/// for none, and entry 16 holds the backdrop.
using CharacterRecord = std::array<int, 17>;

inline constexpr int kPartCount = 15;
inline constexpr int kBackdropEntry = 16;
inline constexpr int kBackdropCount = 12;
inline constexpr CharacterRecord kNewCharacter{kPartCount};

/// One kind of part, such as the girl's shoes.
struct Category {
    /// Its entry in the character record.
    int number;
    /// Below assets/art/girl or assets/art/boy.
    std::string_view folder;
    int items;
    /// The point of the rig about which the part is scaled and turned.
    Point centre;
};

/// One clip of the figure, and the layer of the items' files that it shows.
struct PartLayer {
    std::string_view clip;
    int category;
    std::string_view svgLayer;
};

/// A part that the palette can recolour.
struct ColourTarget {
    int category;
    /// Both are followed by the slot number in the store.
    std::string_view flagKey;
    std::string_view numberKey;
};

/// All that there is to know about the girl's or the boy's parts.
struct Wardrobe {
    Figure figure;
    std::string_view folder;
    /// Where the rig's origin, the centre of the head, lies in `person_mc`.
    Point headCentre;
    std::vector<Category> categories;
    /// Back to front.
    std::vector<PartLayer> layers;
    std::vector<ColourTarget> colourTargets;
    /// The categories that a second tap does not take off.
    std::vector<int> kept;
    int face;
    int eyes;
    int lens;

    const Category& category(int number) const;
    bool isRecolourable(int number) const;
    /// The item's file below assets/art. One past the last face is the plain head and body; any
    /// other number that is no item gives the empty text.
    std::string fileOf(int number, int item) const;
};

const Wardrobe& wardrobeOf(Figure figure);

/// The backdrop's file below assets/art.
std::string backdropFile(int number);

// Categories that the code treats apart. The first three mean the same for both figures.
inline constexpr int kHair1 = 1;
inline constexpr int kHair2 = 2;
inline constexpr int kDress = 3;
inline constexpr int kGirlEar = 14;

}  // namespace qf
