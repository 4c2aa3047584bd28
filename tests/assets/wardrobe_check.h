#pragma once

#include "game/wardrobe.h"

namespace qf {

/// Paints every item of a category and gives one line for each fault, such as "07.svg: untitled".
std::vector<std::string> faultsOf(const Wardrobe& wardrobe, const Category& category);

}  // namespace qf
