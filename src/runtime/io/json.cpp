/*
 * Turns text into JSON values and back, reporting bad input by an empty result or replaced bytes
 * instead of an exception.
 */
#include "runtime/io/json.h"

namespace qf {
namespace {

/// Counted here because the parser's own hook takes quadratic time over a long list of objects.
bool isNestedTooDeeply(std::string_view text) {
    constexpr int kDeepest = 64;
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size() && depth <= kDeepest; ++i) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            // Skips the escaped character, so in "a\"[" the inner quote ends nothing and the
            // bracket is not counted.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            // Surplus closing brackets may take the depth below zero, but the parser refuses such
            // a text anyway.
            --depth;
        }
    }
    return depth > kDeepest;
}

}  // namespace

std::optional<Json> parseJson(std::string_view text) {
    if (isNestedTooDeeply(text)) return std::nullopt;
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(value));
}

std::string jsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace qf
