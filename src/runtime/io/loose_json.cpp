/*
 * Reads JSON values leniently, giving a fallback where a value is missing or of the wrong kind.
 */
#include "runtime/io/loose_json.h"

#include <cmath>

#include "runtime/core/strings.h"

namespace qf::loose {

const Json& field(const Json& object, std::string_view name) {
    // Static, so that the reference given back outlives the call. `find` gives `end` for a value
    // that is no object.
    static const Json kAbsent;
    const auto found = object.find(name);
    return found == object.end() ? kAbsent : *found;
}

std::span<const Json> entries(const Json& list) {
    if (!list.is_array()) return {};
    return list.get_ref<const Json::array_t&>();
}

bool truthy(const Json& value) {
    // 0.0 equals 0 and is false too, while "0", an empty list and an empty object are true.
    return !value.is_null() && value != false && value != 0 && value != "";
}

double number(const Json& value, double fallback) {
    double read = fallback;
    if (value.is_number()) read = value.get<double>();
    if (value.is_string()) read = textToNumber(value.get_ref<const std::string&>());
    return std::isfinite(read) ? read : fallback;
}

int integer(const Json& value) {
    return toInt32(number(value));
}

Rgb color(const Json& value, Rgb fallback) {
    return toRgb(number(value, fallback));
}

std::string text(const Json& value, std::string_view fallback) {
    if (value.is_null()) return std::string(fallback);
    if (value.is_string()) return value.get<std::string>();
    return value.is_number_float() ? numberText(value.get<double>()) : jsonText(value);
}

}  // namespace qf::loose
