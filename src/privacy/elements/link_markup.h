#pragma once

#include <optional>
#include <string>

#include "runtime/text/text_field.h"

namespace qf::script {

/// A popup text with its one link, `<a attributes>words</a>`, taken apart.
struct LinkedText {
    /// The text without the markup, and the bytes of it that are the link.
    std::string shown;
    std::size_t begin = 0;
    std::size_t end = 0;
    /// What the attributes "color=", "underline=" and "textSize=" set.
    TextFormat format{};
    std::string commands{};
};

/// None for a text without a whole link. Attributes are looked for all over the text.
std::optional<LinkedText> parseLink(std::string_view text);

}  // namespace qf::script
