#pragma once

#include "ui/widgets.h"

namespace qf {

/// Adds a key of a number pad, named "b" and its number, with the label in its field "txt".
ui::TextButton& addNumberKey(Sprite& pad, int number, const Rect& box);

/// Writes a key's label, large and centred.
void labelKey(ui::TextButton& key, std::string_view label);

}  // namespace qf
