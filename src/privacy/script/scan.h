#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// The scanning rules of the popup script. All results are views into the text that was given.
namespace qf::script {

/// A pair `name:'body'` or a block `name:{body}`.
struct Item {
    std::string_view name;
    std::string_view body;

    bool operator==(const Item&) const = default;
};

/// The pairs of a text. There is no escape, so a value holds no quote.
std::vector<Item> parsePrm(std::string_view text);
/// The outermost blocks of a text. Braces count inside quotes too.
std::vector<Item> parseObj(std::string_view text);

/// The text before a name's first "_"; empty when it has none.
std::string_view getPrefix(std::string_view name);

/// What lies between the first `open` at or after `start` and its matching `close`.
std::optional<std::string_view> subFromBrace(std::string_view text, char open, char close,
                                             std::size_t start = 0);

/// A command text cut into its commands and conditionals. What follows the last ";" is left out,
/// and so is everything from a "[" that is never closed.
std::vector<std::string_view> cutPieces(std::string_view text);

/// The token that ends before a position, and the one that begins at or after it.
std::string_view readLeft(std::string_view text, std::size_t position);
std::string_view readRight(std::string_view text, std::size_t position);

}  // namespace qf::script
