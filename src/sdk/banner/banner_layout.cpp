/*
 * Works out where the tiles of a fixed banner stand. Both directions share one calculation, along
 * the container's length and across its breadth, and only the final rectangles differ.
 */
#include "sdk/banner/banner_layout.h"

#include <algorithm>
#include <stdexcept>

namespace qf {
namespace {

/// The side of a tile: the one wished for if three such fit the container, or else what does fit.
double setThumbDimentions(double side, double length, double breadth) {
    constexpr double kLeastSlack = 5;
    // With no size wished for and a length of 742, the side is (742 - 5) / 3, about 245.7. The
    // slack keeps the gaps above zero.
    if (side == 0 || kBannerIcons * side > length) side = (length - kLeastSlack) / kBannerIcons;
    return std::min(side, breadth);
}

}  // namespace

BannerPlacement referencePlacement(bool horizontal) {
    if (horizontal) {
        return {BannerPlacement::kHorizontal, {0, 0, 780, 300}, {20, 20, 742, 264}, 242};
    }
    return {BannerPlacement::kVertical, {0, 0, 300, 780}, {18, 28, 264, 742}, 242};
}

std::array<Rect, kBannerIcons> tileAreas(const BannerPlacement& placement) {
    const bool horizontal = placement.type == BannerPlacement::kHorizontal;
    if (!horizontal && placement.type != BannerPlacement::kVertical) {
        throw std::invalid_argument(
            "VorKelt.construct: You need enter a valid type, it can be 'horizontal' or "
            "'vertical'.");
    }
    const Rect& container = placement.container;
    const double length = horizontal ? container.width : container.height;
    const double breadth = horizontal ? container.height : container.width;

    const double side = setThumbDimentions(placement.thumbSize, length, breadth);
    // There is one more gap than tiles, as both ends get one. For the horizontal reference, (742 -
    // 3 * 242) / 4 gives 4, so tiles start at 4, 250 and 496, each 11 from the container's top.
    const double separation = (length - kBannerIcons * side) / (kBannerIcons + 1);

    std::array<Rect, kBannerIcons> areas;
    double along = separation;
    const double across = (breadth - side) / 2;
    for (Rect& area : areas) {
        area = horizontal ? Rect{along, across, side, side} : Rect{across, along, side, side};
        along += side + separation;
    }
    return areas;
}

}  // namespace qf
