#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qf {

// Unicode case mapping of UTF-8 text, whatever the device's locale.
std::string toUpperCase(std::string_view text);
std::string toLowerCase(std::string_view text);

/// Whether the bytes are well-formed UTF-8.
bool isUtf8(std::string_view bytes);

/// The text cut into its code points.
std::vector<std::string_view> codePoints(std::string_view text);

/// The text's length in 16-bit units, which is how file formats and limits count characters.
std::size_t utf16Length(std::string_view text);

}  // namespace qf
