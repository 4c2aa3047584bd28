#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qf {

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Every piece between the separators, empty ones too: an empty text gives one empty piece.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view trimmed(std::string_view text);

/// "true" or "false".
std::string flagText(bool flag);

/// The shortest decimal text that reads back as the number; "NaN" and "Infinity" for those.
std::string numberText(double number);

/// The number a text spells, in decimal or after "0x" in hexadecimal, with white space around it
/// ignored. The empty text is 0 and anything else is NaN.
double textToNumber(std::string_view text);

/// Cuts the fraction and wraps into 32 bits. NaN and the infinities give 0.
std::int32_t toInt32(double number);

/// Escapes a name or value for a query or form. Commas stay, since servers expect bare lists.
std::string percentEncoded(std::string_view text);

}  // namespace qf
