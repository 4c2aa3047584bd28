#pragma once

#include <filesystem>

#include "runtime/core/settings.h"

namespace qf {

/// The values of assets/settings.conf, whose keys are the only ones there are.
Settings defaultSettings();

// Both throw for an unknown key or a value that the key cannot take.
void overrideFromFile(Settings& settings, const std::filesystem::path& path);
void overrideOne(Settings& settings, std::string_view assignment);

}  // namespace qf
