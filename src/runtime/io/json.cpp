#include "runtime/io/json.h"

namespace qf {

std::optional<Json> parseJson(std::string_view text) {
    constexpr int kDeepest = 64;
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
        tooDeep = tooDeep || depth > kDeepest;
        return true;
    };
    Json value = Json::parse(text, watchDepth, false);
    if (tooDeep || value.is_discarded()) return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(value));
}

std::string jsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace qf
