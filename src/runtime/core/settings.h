#pragma once

#include <map>
#include <string>
#include <string_view>

namespace qf {

/// The values of assets/settings.conf, after the overrides from the command line.
using Settings = std::map<std::string, std::string, std::less<>>;

/// Throws for a key that the settings file lacks.
const std::string& setting(std::string_view key);

}  // namespace qf
