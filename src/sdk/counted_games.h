#pragma once

#include <span>

#include "runtime/io/json.h"

namespace qf {

/// The first `total` entries of a set's `games`, or as many as there are.
std::span<const Json> countedGames(const Json& set);

}  // namespace qf
