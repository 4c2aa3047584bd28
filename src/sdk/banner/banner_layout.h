#pragma once

#include <array>

#include "sdk/banner/banner_placement.h"

namespace qf {

/// Both designs take their icons from the first three games of a set.
inline constexpr std::size_t kBannerIcons = 3;

/// The geometry that the server's backgrounds are drawn for.
BannerPlacement referencePlacement(bool horizontal);

/// Design 1: three squares at equal gaps, from the container's corner. Throws for an unknown type.
std::array<Rect, kBannerIcons> tileAreas(const BannerPlacement& placement);

}  // namespace qf
