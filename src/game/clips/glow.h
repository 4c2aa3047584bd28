#pragma once

#include "runtime/display/display_object.h"

namespace qf {

/// Turns the yellow glow of picked items and hovered buttons on or off.
void setGlow(DisplayObject& object, bool on);

/// Makes an object glow while the pointer is over it.
void glowOnHover(DisplayObject& object);

}  // namespace qf
