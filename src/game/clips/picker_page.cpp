#include "game/clips/picker_page.h"

#include <algorithm>

#include "game/clips/figure_clip.h"
#include "game/clips/thumbnail.h"
#include "game/main_clip.h"

namespace qf {
namespace {

constexpr double kGridHeight = 436;
constexpr double kGap = 8;
constexpr int kBoyHeadwear = 9;

int dividedUp(int count, int by) {
    return (count + by - 1) / by;
}

/// The tiles of that many items. Whole rows are dealt out evenly, the earlier stops getting any
/// extra ones; a stop's rows are centred in the window, and so is a short last row.
std::vector<Rect> tilesFor(int items, std::span<const double> stops, int columns, double width) {
    int rowsLeft = dividedUp(items, columns);
    int stopsLeft = static_cast<int>(stops.size());
    const double stepX = (width + kGap) / columns;
    const double stepY = (kGridHeight + kGap) / std::max(dividedUp(rowsLeft, stopsLeft), 1);
    std::vector<Rect> tiles;
    for (const double stop : stops) {
        const int rows = dividedUp(rowsLeft, stopsLeft--);
        rowsLeft -= rows;
        for (int row = 0; row < rows; ++row) {
            const int inRow = std::min(columns, items - static_cast<int>(tiles.size()));
            const double left = -stop + (kStripWindow - inRow * stepX + kGap) / 2;
            const double top = (kStripWindow - rows * stepY + kGap) / 2 + row * stepY;
            for (int column = 0; column < inRow; ++column) {
                tiles.push_back({left + column * stepX, top, stepX - kGap, stepY - kGap});
            }
        }
    }
    return tiles;
}

}  // namespace

PickerRange wholeCategory(Figure figure, int category) {
    const int items = wardrobeOf(figure).category(category).items;
    // The page of the boy's hats asks for twenty; its registration ends at the first missing one.
    const bool asksForMore = figure == Figure::Boy && category == kBoyHeadwear;
    return {figure, category, 1, asksForMore ? 20 : items, items};
}

PickerPage::PickerPage(MainClip& main, const PickerRange& range, std::span<const double> stops,
                       int columns, double width) {
    int item = range.first;
    for (const Rect& tile : tilesFor(range.held, stops, columns, width)) {
        add<Thumbnail>(partName(item), range.figure, range.category, item, tile);
        ++item;
    }
    addFrameScript(1, [this, &main, range] {
        main.picking.wpFun(range.figure, range.first, range.last, range.category, *this);
    });
}

}  // namespace qf
