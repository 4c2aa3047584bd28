/*
 * Splits, joins, trims and escapes text, and converts numbers to and from it. The results do not
 * depend on the locale, because the conversions use `to_chars` and `from_chars`. Bad numeric text
 * comes back as NaN rather than as an exception.
 */
#include "runtime/core/strings.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace qf {
namespace {

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
constexpr std::string_view kDigits = "0123456789";

/// Reads digits that must fill the text. `alphabet` keeps out words such as "inf".
double readNumber(std::string_view text, std::string_view alphabet, std::chars_format format) {
    if (text.empty() || text.find_first_not_of(alphabet) != std::string_view::npos) {
        return kNotANumber;
    }
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number, format);
    // Parsing stops at the first character that does not fit, so "1.2.3" ends early and is refused
    // as a whole.
    if (end != text.end()) return kNotANumber;
    if (error != std::errc::result_out_of_range) return number;
    // `from_chars` leaves the number untouched when it is out of range. The caller has already
    // taken off the sign, so a minus here belongs to the exponent: "1e-999" gives 0 and "1e999"
    // gives infinity.
    return contains(text, "-") ? 0 : std::numeric_limits<double>::infinity();
}

}  // namespace

// "a,,b" gives "a", "" and "b", and a separator at the end adds a last empty piece.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (true) {
        const std::size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, to find the first piece, so an empty or repeated piece
        // still gets its separator.
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    // Blank text has to leave here, since `substr` throws for a start of `npos`.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string flagText(bool flag) {
    return flag ? "true" : "false";
}

std::string numberText(double number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    // Also catches negative zero, which would otherwise print its sign.
    if (number == 0) return "0";
    // 1e20 is written out with its 21 digits, while 1e21 becomes "1e+21". The limits also keep the
    // fixed form well within the buffer.
    const bool plain = std::abs(number) >= 1e-6 && std::abs(number) < 1e21;
    const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
    std::array<char, 40> buffer{};
    return {buffer.data(), std::to_chars(buffer.begin(), buffer.end(), number, format).ptr};
}

double textToNumber(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) return 0;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        return readNumber(text.substr(2), "0123456789abcdefABCDEF", std::chars_format::hex);
    }
    const double sign = text.front() == '-' ? -1 : 1;
    if (text.front() == '-' || text.front() == '+') text.remove_prefix(1);
    // Only one sign may be taken off. Without this check "--5" would pass its second minus on to
    // `from_chars` and come out as 5.
    if (!text.starts_with('.') && text.find_first_of(kDigits) != 0) return kNotANumber;
    return sign * readNumber(text, "0123456789.eE+-", std::chars_format::general);
}

std::int32_t toInt32(double number) {
    if (!std::isfinite(number)) return 0;
    // The remainder lies within ±4294967295, too wide for 32 bits, so it goes through 64 bits
    // first. The narrowing then wraps: 4294967295 becomes -1 and 2147483648 becomes -2147483648.
    const auto wrapped = static_cast<std::int64_t>(std::fmod(number, 4294967296.0));
    return static_cast<std::int32_t>(wrapped);
}

std::string percentEncoded(std::string_view text) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (letter || contains("0123456789-_.~,", {&c, 1})) {
            encoded += c;
        } else {
            // `char` may be signed, and a negative value would index outside `kHex`. Escaping goes
            // byte by byte, so the UTF-8 bytes C3 A9 become "%C3%A9".
            const auto byte = static_cast<unsigned char>(c);
            encoded += {'%', kHex[byte >> 4], kHex[byte & 15]};
        }
    }
    return encoded;
}

}  // namespace qf
