/*
 * Converts a script value on demand to a flag, a number, a text or an object, and leaves what is
 * held unchanged. No conversion fails; each kind has a fallback.
 */
#include "privacy/script/value.h"

#include <cmath>
#include <limits>

#include "runtime/core/strings.h"

namespace qf {

bool Value::isSet() const {
    return !std::holds_alternative<std::monostate>(held_) &&
           !std::holds_alternative<std::nullptr_t>(held_);
}

bool Value::flag() const {
    // Texts are settled before the numeric test, or "0" could count as false.
    if (const auto* text = std::get_if<std::string>(&held_)) return !text->empty();
    return object() || (number() != 0 && !std::isnan(number()));
}

double Value::number() const {
    if (const auto* number = std::get_if<double>(&held_)) return *number;
    if (const auto* flag = std::get_if<bool>(&held_)) return *flag ? 1 : 0;
    if (const auto* text = std::get_if<std::string>(&held_)) return textToNumber(*text);
    if (std::holds_alternative<std::nullptr_t>(held_)) return 0;
    // Absent values and objects are not numbers, so ordered comparisons with them are false. Null
    // differs, being 0.
    return std::numeric_limits<double>::quiet_NaN();
}

std::int32_t Value::integer() const {
    return toInt32(number());
}

std::string Value::text() const {
    if (const auto* text = std::get_if<std::string>(&held_)) return *text;
    if (const auto* number = std::get_if<double>(&held_)) return numberText(*number);
    if (const auto* flag = std::get_if<bool>(&held_)) return flagText(*flag);
    if (object()) return "[object]";
    return std::holds_alternative<std::nullptr_t>(held_) ? "null" : "undefined";
}

std::optional<std::string> Value::textIfSet() const {
    return isSet() ? std::optional(text()) : std::nullopt;
}

DisplayObject* Value::object() const {
    const auto* object = std::get_if<DisplayObject*>(&held_);
    // The constructor turns a null pointer into null, so a held pointer is never null. It is not
    // owned.
    return object ? *object : nullptr;
}

}  // namespace qf
