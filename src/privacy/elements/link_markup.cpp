/*
 * Takes the first link out of a popup text by plain searches. parseLink() cuts the tags away,
 * records where the link's words end up in the shown text, and has readFormat() collect the
 * attributes.
 */
#include "privacy/elements/link_markup.h"

#include "runtime/core/strings.h"

namespace qf::script {
namespace {

constexpr std::size_t kNowhere = std::string_view::npos;

/// All that follows the first occurrence of the mark.
std::optional<std::string_view> after(std::string_view text, std::string_view mark) {
    const std::size_t at = text.find(mark);
    if (at == kNowhere) return std::nullopt;
    return text.substr(at + mark.size());
}

TextFormat readFormat(std::string_view text) {
    TextFormat format{.underline = after(text, "underline=").value_or("").starts_with('1')};
    if (const auto color = after(text, "color=")) {
        // Eight characters are just enough for a colour written as "0xRRGGBB".
        format.color = toRgb(textToNumber(color->substr(0, 8)));
    }
    const std::string_view size = after(text, "textSize=").value_or("");
    // Takes the leading digits and points, so "24.5px" is read as 24.5 and cut to 24. Without
    // digits the size is left unset.
    if (const auto digits = size.substr(0, size.find_first_not_of("0123456789."));
        !digits.empty()) {
        format.size = toInt32(textToNumber(digits));
    }
    return format;
}

}  // namespace

std::optional<LinkedText> parseLink(std::string_view text) {
    constexpr std::string_view kClosingTag = "</a>";
    const std::size_t tag = text.find("<a");
    const std::size_t tagEnd = text.find('>', tag);
    const std::size_t closing = text.find(kClosingTag);
    // Also covers a missing opening tag: its npos carries over into tagEnd, which is then not
    // below `closing`.
    if (closing == kNowhere || tagEnd >= closing) return std::nullopt;

    const std::string_view words = text.substr(tagEnd + 1, closing - tagEnd - 1);
    // With "See " before the link, "here" inside it and "!" after it, the shown text is "See
    // here!" and the link covers bytes 4 up to, but not including, 8.
    LinkedText link{std::string(text.substr(0, tag)), tag, tag + words.size(), readFormat(text)};
    link.shown.append(words).append(text.substr(closing + kClosingTag.size()));
    if (const auto commands = after(text, "onPress=[")) {
        // Commands without a closing bracket make the whole text count as having no link.
        if (!contains(*commands, "]")) return std::nullopt;
        link.commands = commands->substr(0, commands->find(']'));
    }
    return link;
}

}  // namespace qf::script
