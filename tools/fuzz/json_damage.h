#pragma once

#include <random>

#include "runtime/io/json.h"

namespace qf {

/// Removes a few of the document's values or swaps them for awkward ones. Changed bytes seldom
/// leave JSON valid, so this is what gets past a parser to the code behind it.
Json damaged(Json document, std::mt19937& random);

}  // namespace qf
