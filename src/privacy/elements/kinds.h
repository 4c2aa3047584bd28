#pragma once

#include "privacy/elements/vor_ef.h"

namespace qf {

/// A new element of the kind that a name's prefix stands for; null when it stands for none.
std::shared_ptr<VorEf> makeElmClass(std::string_view prefix);

}  // namespace qf
