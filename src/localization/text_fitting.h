#pragma once

#include "runtime/text/text_field.h"

namespace qf {

/// Shows the text in bold at the largest size, from `firstSize` down, at which it fits the field's
/// box on at most `maxLine` lines, broken at blanks. Breaks that the text already holds are not
/// counted. A text that fits at none of a hundred sizes stays unbroken at the last. Gives the size.
int fitText(TextField& field, std::string_view text, int maxLine, int firstSize);

/// Moves the field so that its text is centred on a line, given in the parent's units.
void centreText(TextField& field, double centreLine);

}  // namespace qf
