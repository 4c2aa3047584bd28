#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace qf {

using Json = nlohmann::json;

/// None for a text that is not JSON or is nested too deeply to handle safely.
std::optional<Json> parseJson(std::string_view text);

/// Never throws: bytes that are not UTF-8 are replaced.
std::string jsonText(const Json& value);

}  // namespace qf
