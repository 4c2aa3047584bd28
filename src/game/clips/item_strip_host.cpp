#include "game/clips/item_strip_host.h"

#include <algorithm>

#include "game/clips/picker_page.h"
#include "game/main_clip.h"
#include "runtime/display/shape.h"

namespace qf {
namespace {

constexpr double kWidestGrid = 410;
constexpr double kDetourMs = 5;

/// Where stops lie close together the grid is narrower, so that no neighbour peeps in.
double gridWidthFor(const std::vector<double>& stops) {
    double width = kWidestGrid;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        width = std::min(width, 2 * (stops[i - 1] - stops[i] - 2) - kStripWindow);
    }
    return width;
}

std::shared_ptr<Sprite> makeStrip(MainClip& main, Figure figure, const Tab& tab) {
    auto strip = std::make_shared<Sprite>();
    // The clear backing lets a drag start between the thumbnails.
    const double length = tab.stops.front() - tab.stops.back() + kStripWindow;
    strip->add<Fill>("", Rect{-tab.stops.front(), 0, length, kStripWindow}.grown(kStripWindow));

    std::span stops(tab.stops);
    for (const Shelf& shelf : tab.shelves) {
        strip->add<PickerPage>(wardrobeOf(figure).category(shelf.category).folder, main,
                               wholeCategory(figure, shelf.category), stops.first(shelf.stops),
                               shelf.columns, gridWidthFor(tab.stops));
        stops = stops.subspan(shelf.stops);
    }
    return strip;
}

}  // namespace

ItemStripHost::ItemStripHost(MainClip& main, const EditorPage& page, const Tab& tab)
    : MovieClip(page.frame == kGirlFacePage ? 1 : 2) {
    setMask({{0, 0, kStripWindow, kStripWindow}});
    Sprite& strip = adopt("mc_clip1", makeStrip(main, page.figure, tab));
    // During the detour the strip does not stand at its place yet.
    setPose([&strip](int frame) { strip.setVisible(frame == 1); });

    addFrameScript(1, [this, &main, &strip] {
        if (totalFrames() > 1 && !main.strips.under_var) {
            gotoAndStop(2);
        } else {
            main.strips.Touch_func(strip);
        }
    });
    addFrameScript(2, [this, &main] {
        main.strips.under_var = true;
        setTimeout(kDetourMs, {this, &ItemStripHost::under_func});
    });
}

}  // namespace qf
