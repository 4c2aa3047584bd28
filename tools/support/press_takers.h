#pragma once

#include <vector>

#include "runtime/display/stage.h"

namespace qf {

/// What on the stage listens for presses, in drawing order, leaving out what is hidden or lies
/// inside a clip that keeps its children's presses for itself. Whether a press would reach each
/// one is for `Driver::reach` to tell.
std::vector<DisplayObject*> pressTakers();

}  // namespace qf
