#pragma once

#include <cstdint>

#include "game/wardrobe.h"
#include "sheet.h"

namespace qf {

/// Every item of a category in its own colours, worn by a simply dressed figure.
Sheet categorySheet(const Wardrobe& wardrobe, const Category& category);

Sheet backdropSheet();

/// Twenty girls and twenty boys in random items and tints. Each is labelled with its hair, hat and
/// outfit, and the same seed gives the same characters.
Sheet randomSheet(std::uint32_t seed);

}  // namespace qf
