#pragma once

#include <span>

#include "game/screens.h"
#include "runtime/display/movie_clip.h"

namespace qf {

class MainClip;

/// The side of the square window through which a strip is seen.
inline constexpr double kStripWindow = 450;

/// Which items a picker page holds, and which it asks to have registered.
struct PickerRange {
    Figure figure;
    int category;
    int first;
    int last;
    /// How many items it holds, from the first on.
    int held;
};

/// The range of the page that holds a whole category.
PickerRange wholeCategory(Figure figure, int category);

/// Six further pages of the girl's dresses, which stand on no strip.
inline constexpr std::array<PickerRange, 6> kSpareDressPages{{
    {Figure::Girl, kDress, 11, 20, 0},
    {Figure::Girl, kDress, 11, 20, 3},
    {Figure::Girl, kDress, 21, 30, 0},
    {Figure::Girl, kDress, 21, 30, 10},
    {Figure::Girl, kDress, 31, 40, 0},
    {Figure::Girl, kDress, 31, 40, 10},
}};

/// The thumbnails of one category, in a grid that is spread over some of a strip's stops.
class PickerPage : public MovieClip {
public:
    /// `width` is that of the grid at each stop.
    PickerPage(MainClip& main, const PickerRange& range, std::span<const double> stops, int columns,
               double width);
};

}  // namespace qf
