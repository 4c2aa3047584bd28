/*
 * Holds the editor's four pages and the two figures' screen sets as constant tables, with lookups
 * by frame and by figure. A page's tabs stand in the order of its panel's frames, so moving a row
 * changes which frame shows it and also what `openingTab` and `lockedTab` mean. The pages are
 * built once on first use and never altered afterwards, which lets callers keep pointers into
 * them.
 */
#include "game/screens.h"

#include <algorithm>

namespace qf {
namespace {

// In each row the stop counts of the shelves add up to the number of strip positions: the sticker
// shelf {8, 5, 3} takes five stops, and five x values follow. Tab numbers count from 1, so
// `openingTab` 4 is the eyes and `lockedTab` 8 is the lens, the last row. The eyebrow row sets its
// own drag limits, so a drag ends at -1530 although the last stop lies at -1540; rows without
// limits use their first and last stops.
EditorPage girlFacePage() {
    return {
        .figure = Figure::Girl,
        .frame = kGirlFacePage,
        .label = "game4",
        .marker = "detectMcA",
        .panel = "wp_mc",
        .placement = {404.3, 171, 2},
        .tabs =
            {{"tab-sticker", Pad::CurrentPart, {{8, 5, 3}}, {-25, -475, -925, -1375, -1825}},
             {"tab-face", Pad::GirlFace, {{9, 4, 3}}, {0, -480, -960, -1446}},
             {"tab-eyebrows", Pad::CurrentPart, {{10, 4, 3}}, {3, -510, -1020, -1540}, 3, -1530},
             {"tab-eyes", Pad::GirlEyes, {{11, 5, 3}}, {240, -270, -780, -1300, -1810}},
             {"tab-nose", Pad::CurrentPart, {{12, 3, 4}}, {-20, -530, -1040}},
             {"tab-lips", Pad::CurrentPart, {{13, 4, 3}}, {-540, -1060, -1580, -2100}},
             {"tab-ear", Pad::GirlEar, {{14, 2, 3}}, {-540, -1020}},
             {"tab-lens", Pad::GirlEyes, {{15, 2, 2}}, {240, -180}}},
        .openingTab = 4,
        .lockedTab = 8,
        .rewardKey = "wp_reward_ctrl_mc8",
        .resetEntries = {8, 9, 10, 11, 12, 13, 14, 15, kBackdropEntry},
        .straightened = {"p8", "p9", "p10", "p11", "p12", "p13"},
    };
}

// The shoes tab joins three categories in one strip. Their stops, 1 + 2 + 1, match the four
// positions: the first belongs to category 5, the next two to 6 and the last to 7. `resetEntries`
// has to name all three, since the tab's own `category` gives only the 5.
EditorPage girlClothesPage() {
    return {
        .figure = Figure::Girl,
        .frame = kGirlClothesPage,
        .label = "game1",
        .marker = "detectMcB",
        .panel = "wp_mc",
        .placement = {32.7, 39.75, 1},
        .tabs =
            {{"tab-hair1", Pad::GirlHair, {{1, 7, 3}}, {2, -460, -940, -1400, -1880, -2350, -2820}},
             {"tab-hair2",
              Pad::GirlHair,
              {{2, 7, 3}},
              {-7, -490, -970, -1450, -1930, -2410, -2900}},
             {"tab-dress",
              Pad::None,
              {{3, 10, 3}},
              {-5, -460, -910, -1365, -1820, -2270, -2720, -3180, -3630, -4090}},
             {"tab-headwear", Pad::None, {{4, 5, 3}}, {0, -490, -980, -1460, -1960}},
             {"tab-shoes",
              Pad::None,
              {{5, 1, 3}, {6, 2, 3}, {7, 1, 3}},
              {-825, -1340, -1860, -2370}}},
        .openingTab = 1,
        .lockedTab = 3,
        .rewardKey = "wp1_reward_ctrl_mc3",
        .resetEntries = {1, 2, 3, 4, 5, 6, 7},
        .straightened = {"p1", "p1n", "p2"},
    };
}

// The categories differ from the girl's, so an entry number means nothing without its figure: 11
// is the sticker here but the eyes on her face page. The nose row narrows the drag to between -2
// and -500, while its first stop stands at 2.
EditorPage boyFacePage() {
    return {
        .figure = Figure::Boy,
        .frame = kBoyFacePage,
        .label = "game2",
        .marker = "detectMbA",
        .panel = "wn_mc",
        .placement = {-287, 248, 1.8},
        .tabs = {{"tab-sticker", Pad::CurrentPart, {{11, 2, 3}}, {240, -230}},
                 {"tab-face", Pad::CurrentPart, {{12, 2, 3}}, {0, -505}},
                 {"tab-eyebrows", Pad::CurrentPart, {{4, 2, 2}}, {240, -230}},
                 {"tab-eyes", Pad::CurrentPart, {{5, 2, 2}}, {-540, -1020}},
                 {"tab-nose", Pad::CurrentPart, {{6, 2, 3}}, {2, -500}, -2, -500},
                 {"tab-lips", Pad::CurrentPart, {{7, 2, 3}}, {240, -230}},
                 {"tab-ear", Pad::CurrentPart, {{8, 2, 3}}, {-540, -1020}},
                 {"tab-lens", Pad::CurrentPart, {{13, 2, 2}}, {240, -190}}},
        .openingTab = 4,
        .lockedTab = 2,
        .rewardKey = "wn_reward_ctrl_mc2",
        .resetEntries = {11, 12, 4, 5, 6, 7, 8, 13},
        .straightened = {"p4", "p5", "p6", "p7", "p8", "p9", "p10", "p11", "p12", "p13"},
    };
}

// The cap tab covers categories 9, 14 and 15 with 2 + 1 + 1 stops. The reset also clears entry 2,
// which has no shelf on either of the boy's pages, so the list cannot be derived from the tabs.
EditorPage boyClothesPage() {
    return {
        .figure = Figure::Boy,
        .frame = kBoyClothesPage,
        .label = "game3",
        .marker = "detectMbB",
        .panel = "wn_mc",
        .placement = {-300, 130, 1},
        .tabs = {{"tab-boy-hair",
                  Pad::BoyHair,
                  {{1, 5, 2}},
                  {3.15, -460.85, -922.85, -1385.85, -1848.85}},
                 {"tab-shirt", Pad::None, {{3, 5, 2}}, {4, -509, -1016, -1522, -2028}},
                 {"tab-cap",
                  Pad::None,
                  {{9, 2, 2}, {14, 1, 2}, {15, 1, 3}},
                  {-830, -1318.05, -1812.05, -2306.05}},
                 {"tab-trainers", Pad::None, {{10, 4, 2}}, {-830, -1249.05, -1676.05, -2102.05}}},
        .openingTab = 1,
        .lockedTab = 2,
        .rewardKey = "wn1_reward_ctrl_mc2",
        .resetEntries = {1, 2, 3, 9, 10, 14, 15},
        .straightened = {"p1", "p2"},
    };
}

constexpr FigureScreens kGirlScreens{kGirlFacePage,  kGirlClothesPage, kGirlResult, "show",
                                     {280, 20, 1.2}, {640, 135},       "saveMC1"};
constexpr FigureScreens kBoyScreens{kBoyFacePage,    kBoyClothesPage, kBoyResult, "show1",
                                    {-32, 130, 1.2}, {640, 0},        "saveMC2"};

}  // namespace

// Frames count from 1 and the vector from 0, so frame 1 gives the first tab. On a page with eight
// tabs frame 9 gives null, which is how the colour page is told apart. A frame below 1 makes `at`
// throw. `std::ssize` keeps the comparison signed.
const Tab* EditorPage::tabAt(int panelFrame) const {
    return panelFrame <= std::ssize(tabs) ? &tabs.at(panelFrame - 1) : nullptr;
}

const std::vector<EditorPage>& editorPages() {
    // A local static is built on the first call, so even code that runs during start-up finds it
    // complete. As the vector is const it never reallocates, and addresses of its pages and tabs
    // hold until the program ends.
    static const std::vector kPages{girlFacePage(), girlClothesPage(), boyFacePage(),
                                    boyClothesPage()};
    return kPages;
}

// Compares the frame field, not the position in the list: frame 8 finds the third page, while 6, a
// result screen, gives null.
const EditorPage* editorPageAt(int frame) {
    const auto found = std::ranges::find(editorPages(), frame, &EditorPage::frame);
    return found == editorPages().end() ? nullptr : &*found;
}

const FigureScreens& screensOf(Figure figure) {
    return figure == Figure::Girl ? kGirlScreens : kBoyScreens;
}

}  // namespace qf
