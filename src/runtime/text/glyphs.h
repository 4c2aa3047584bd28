#pragma once

#include <string>
#include <string_view>

namespace qf {

/// The characters of a text for which none of the game's own fonts has a glyph. Other fonts that
/// happen to be on this system do not count.
std::string charactersWithoutGlyph(std::string_view text);

}  // namespace qf
