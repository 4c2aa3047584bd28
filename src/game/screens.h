#pragma once

#include <string_view>
#include <vector>

#include "game/wardrobe.h"

namespace qf {

/// The frames of the main clip. Frames 7 and 11 are never shown.
enum Screen {
    kStartUp = 1,
    kMenu = 2,
    kChoice = 3,
    kGirlFacePage = 4,
    kGirlClothesPage = 5,
    kGirlResult = 6,
    kBoyFacePage = 8,
    kBoyClothesPage = 9,
    kBoyResult = 10,
    /// A slot load passes through here, so that the face page starts afresh.
    kRouter = 12,
};

/// Where the live figure stands in `save_mc`.
struct Placement {
    double x;
    double y;
    double scale;
};

/// Which clips a nudge pad moves.
enum class Pad { None, CurrentPart, GirlEyes, GirlFace, GirlEar, GirlHair, BoyHair };

/// A category's stretch of a strip.
struct Shelf {
    int category;
    /// How many of the stepper's stops it takes.
    int stops;
    int columns;
};

struct Tab {
    std::string_view icon;
    Pad pad;
    /// The first is the tab's own category.
    std::vector<Shelf> shelves;
    /// The strip's x for each page, from the first page down.
    std::vector<double> stops;
    /// The largest and the smallest x that a drag may give the strip.
    double leftX = stops.front();
    double rightX = stops.back();

    int category() const { return shelves.front().category; }
};

/// One of the editor's four pages.
struct EditorPage {
    Figure figure;
    Screen frame;
    std::string_view label;
    /// The clip whose presence tells that the page's content exists.
    std::string_view marker;
    /// The name of its category panel in the main clip.
    std::string_view panel;
    Placement placement;
    std::vector<Tab> tabs;
    int openingTab;
    int lockedTab;
    /// The name of the lock overlay, and the key of the unlock in the store "rewardsObj".
    std::string_view rewardKey;
    /// The record entries that the page's reset clears, and the part clips that it straightens.
    std::vector<int> resetEntries;
    std::vector<std::string_view> straightened;

    bool isFacePage() const { return frame == kGirlFacePage || frame == kBoyFacePage; }
    /// The tab that a frame of the panel shows; null for the colour page.
    const Tab* tabAt(int panelFrame) const;
};

const std::vector<EditorPage>& editorPages();
/// Null for a frame of the main clip that is no editor page.
const EditorPage* editorPageAt(int frame);

/// The screens of one figure, in the order the player meets them.
struct FigureScreens {
    Screen facePage;
    Screen clothesPage;
    Screen result;
    std::string_view resultLabel;
    Placement resultPlacement;
    /// Where `save_mc` stands on the stage.
    Point origin;
    /// The name of the slot dialog in the main clip.
    std::string_view slotDialog;
};

const FigureScreens& screensOf(Figure figure);

}  // namespace qf
