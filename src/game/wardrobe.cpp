/*
 * Holds the fixed tables that describe the girl's and the boy's parts, and turns a category and
 * item number into an art file. Each table is built once and shared by reference through
 * wardrobeOf(). The lookups rely on the order of the lists: categories are found by position, and
 * layers are listed from back to front. The tables keep views of their texts, not copies, so an
 * entry needs a string literal or something else that lives as long as the program.
 */
#include "game/wardrobe.h"

#include <algorithm>

namespace qf {
namespace {

// Offsets from the centre of the head, with y growing downwards: the crown is at -110 and the feet
// are at 420.
constexpr Point kHead{0, 0};
constexpr Point kEyebrows{0, -26};
constexpr Point kEyes{0, 24};
constexpr Point kEars{0, 28};
constexpr Point kCheeks{0, 55};
constexpr Point kNose{0, 58};
constexpr Point kMouth{0, 82};
constexpr Point kChest{0, 160};
constexpr Point kWaist{0, 220};
constexpr Point kFeet{0, 420};
constexpr Point kCrown{0, -110};

// Categories have to stay in number order without gaps, since category() takes number - 1 as the
// index. Some categories own two clips, so that one item can lie both behind and in front of
// others: the hair's p1n comes before the face and p1 after it, and the body layer p9n lies under
// the dress while p9 lies over it. Each colour target names the store keys of its flag and number,
// so renaming them would cut off the colours in existing saves.
Wardrobe girl() {
    return {
        .figure = Figure::Girl,
        .folder = "girl",
        .headCentre = {-348.25, 34},
        .categories = {{1, "hair1", 60, kHead},
                       {2, "hair2", 60, kHead},
                       {3, "dress", 60, kWaist},
                       {4, "headwear", 36, kCrown},
                       {5, "shoes", 12, kFeet},
                       {6, "accessory", 24, kChest},
                       {7, "wings", 12, kChest},
                       {8, "sticker", 60, kCheeks},
                       {9, "face", 40, kHead},
                       {10, "eyebrows", 60, kEyebrows},
                       {11, "eyes", 60, kEyes},
                       {12, "nose", 60, kNose},
                       {13, "lips", 60, kMouth},
                       {14, "ear", 20, kEars},
                       {15, "lens", 20, kEyes}},
        .layers = {{"p7", 7, "main"},
                   {"p4n", 4, "back"},
                   {"p2", 2, "main"},
                   {"p1n", 1, "back"},
                   {"p9n", 9, "body"},
                   {"p5", 5, "main"},
                   {"p3", 3, "main"},
                   {"p6", 6, "main"},
                   {"p9", 9, "main"},
                   {"p8", 8, "main"},
                   {"p12", 12, "main"},
                   {"p13", 13, "main"},
                   {"p11", 11, "main"},
                   {"p10", 10, "main"},
                   {"p15", 15, "main"},
                   {"p1", 1, "main"},
                   {"p14", 14, "main"},
                   {"p4", 4, "main"}},
        .colourTargets = {{11, "eyecolor_change", "get_eyecolor_num"},
                          {1, "hair1color_change", "get_hair1color_num"},
                          {2, "hair2color_change", "get_hair2color_num"},
                          {3, "dresscolor_change", "get_dresscolor_num"}},
        .kept = {1, 10, 12},
        .face = 9,
        .eyes = 11,
        .lens = 15,
    };
}

// Both face layers name the same clip, p12, and stand next to each other beneath the clothes,
// whereas the girl's body and face are separate clips with clothes between them. Category 2 is no
// colour target, so isRecolourable(2) is false here but true for the girl. The eyes, lens and face
// also have other numbers than the girl's, which is why code for both figures should read them
// from the wardrobe instead of using fixed ones.
Wardrobe boy() {
    return {
        .figure = Figure::Boy,
        .folder = "boy",
        .headCentre = {0, 70},
        // Category 2 is the back layer of the hair and always holds the same item as category 1.
        .categories = {{1, "hair", 20, kHead},
                       {2, "hair", 20, kHead},
                       {3, "dress", 20, kWaist},
                       {4, "eyebrows", 20, kEyebrows},
                       {5, "eyes", 20, kEyes},
                       {6, "nose", 20, kNose},
                       {7, "lips", 20, kMouth},
                       {8, "ear", 20, kEars},
                       {9, "headwear", 10, kCrown},
                       {10, "shoes", 20, kFeet},
                       {11, "sticker", 20, kCheeks},
                       {12, "face", 20, kHead},
                       {13, "lens", 20, kEyes},
                       {14, "neckwear", 5, kChest},
                       {15, "cape", 5, kChest}},
        .layers = {{"p15", 15, "main"},
                   {"p2", 2, "back"},
                   {"p12", 12, "body"},
                   {"p12", 12, "main"},
                   {"p10", 10, "main"},
                   {"p3", 3, "main"},
                   {"p14", 14, "main"},
                   {"p11", 11, "main"},
                   {"p6", 6, "main"},
                   {"p7", 7, "main"},
                   {"p5", 5, "main"},
                   {"p4", 4, "main"},
                   {"p13", 13, "main"},
                   {"p1", 1, "main"},
                   {"p8", 8, "main"},
                   {"p9", 9, "main"}},
        .colourTargets = {{5, "boy_eyecolor_change", "boy_get_eyecolor_num"},
                          {1, "boy_hair1color_change", "boy_get_hair1color_num"},
                          {3, "boy_dresscolor_change", "boy_get_dresscolor_num"}},
        .kept = {1, 10, 12},
        .face = 12,
        .eyes = 5,
        .lens = 13,
    };
}

std::string numberedFile(int number) {
    // Pads to two digits: 7 gives "07.svg" and 12 gives "12.svg".
    return (number < 10 ? "0" : "") + std::to_string(number) + ".svg";
}

}  // namespace

const Category& Wardrobe::category(int number) const {
    // Numbers start at 1. Zero or a number past the last category makes at() throw
    // std::out_of_range instead of reading outside the list.
    return categories.at(number - 1);
}

bool Wardrobe::isRecolourable(int number) const {
    return std::ranges::count(colourTargets, number, &ColourTarget::category) > 0;
}

std::string Wardrobe::fileOf(int number, int item) const {
    const Category& part = category(number);
    // This has to come before the range check, which would reject the number. The girl has 40
    // faces, so her face 41 is "girl/plain.svg"; for the boy it is 21.
    if (number == face && item == part.items + 1) return std::string(folder) + "/plain.svg";
    // Item 0, which stands for nothing worn, ends here with the empty text.
    if (item < 1 || item > part.items) return {};
    // The girl's category 11 with item 7 gives "girl/eyes/07.svg".
    return std::string(folder) + "/" + std::string(part.folder) + "/" + numberedFile(item);
}

const Wardrobe& wardrobeOf(Figure figure) {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const Wardrobe kGirl = girl();
    static const Wardrobe kBoy = boy();
    return figure == Figure::Girl ? kGirl : kBoy;
}

std::string backdropFile(int number) {
    // Backdrop 3 is "backdrops/03.svg". Both figures share this folder, so no wardrobe is needed.
    return "backdrops/" + numberedFile(number);
}

}  // namespace qf
