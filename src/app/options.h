#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "device/device.h"
#include "runtime/core/settings.h"

namespace qf {

struct Options {
    DeviceKind device = DeviceKind::Desktop;
    std::filesystem::path dataDir;
    std::filesystem::path picturesDir;
    Settings settings;
    bool windowed = false;
    bool verbose = false;
    bool help = false;
};

/// Reads the command line, without the program's name, and the settings. A bad option or setting
/// throws, with one line for the user.
Options parseOptions(const std::vector<std::string>& arguments);

/// The options, as --help lists them.
std::string_view optionsHelp();

}  // namespace qf
