#pragma once

#include <string>

#include "runtime/core/geometry.h"

namespace qf {

/// Where and how large a promotion banner is to be.
struct BannerPlacement {
    static constexpr const char* kHorizontal = "horizontal";
    static constexpr const char* kVertical = "vertical";

    /// One of the two above.
    std::string type;
    /// The banner, in its parent's units.
    Rect area;
    /// What holds the icons, from the banner's corner.
    Rect container;
    /// The side wished for an icon; 0 makes the icons as large as fits.
    double thumbSize = 0;
};

}  // namespace qf
