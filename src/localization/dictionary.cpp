/*
 * Turns a language file into entries by key and looks texts up in them. Parsing replaces the
 * entries but leaves the reserve alone, so a reserve set once serves each later language. A lookup
 * that finds nothing, or an empty text, is logged and passed on to the reserve, if there is one.
 */
#include "localization/dictionary.h"

#include <algorithm>

#include "runtime/core/dispatch.h"
#include "runtime/core/strings.h"
#include "runtime/text/unicode.h"

namespace qf {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kLongestShortLine = 4;

/// An entry's line ends with CR, but its last character goes whatever it is.
std::string valueOf(std::string_view rest) {
    if (!rest.empty()) rest.remove_suffix(codePoints(rest).back().size());
    std::string value(rest);
    std::ranges::replace(value, '\\', '\n');
    return value;
}

}  // namespace

std::optional<std::string> LocalizationDictionary::getTxt(std::string_view key) const {
    const auto entry = entries_.find(key);
    auto text = entry == entries_.end() ? std::nullopt : std::optional(entry->second);
    if (text && !text->empty()) return text;
    logLocalizationError("::getTxt text is absent: " + std::string(key));
    return reserve_ ? reserve_->getTxt(key) : text;
}

void LocalizationDictionary::parseAndFillDic(std::string_view text) {
    entries_.clear();
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    int number = 0;
    for (const std::string_view line : split(text, '\n')) {
        ++number;
        // The length includes the CR, so "a=b" with its CR has 4 units and is skipped, while
        // "ab=c" is read. The length test comes first because an empty line has no first
        // character.
        if (utf16Length(line) <= kLongestShortLine || line[0] == '/' || line[0] == ' ') continue;
        const std::size_t sign = line.find('=');
        if (sign == std::string_view::npos) {
            logLocalizationError("sign '=' not exist in line:" + std::to_string(number));
        } else if (!isUtf8(line)) {
            logLocalizationError("damaged text in line:" + std::to_string(number));
        } else {
            // Only the first '=' parts key from value, and a repeated key keeps its last value.
            entries_[std::string(line.substr(0, sign))] = valueOf(line.substr(sign + 1));
        }
    }
}

void LocalizationDictionary::setReserveDictionary(std::string_view text) {
    reserve_ = std::make_unique<LocalizationDictionary>();
    reserve_->parseAndFillDic(text);
}

void logLocalizationError(std::string_view message) {
    debugLog("[!!!LOCALISATION ERROR!!!] " + std::string(message));
}

}  // namespace qf
