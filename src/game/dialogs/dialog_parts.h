#pragma once

#include "runtime/display/sprite.h"

namespace qf {

/// A round medal with an icon, for the head of a dialog or notice.
std::shared_ptr<Sprite> medal(std::string_view iconName, Point centre, double diameter, Rgb fill);

/// Dims the stage behind a dialog that has been put in its place, and swallows presses there.
void makeModal(Sprite& dialog);

}  // namespace qf
