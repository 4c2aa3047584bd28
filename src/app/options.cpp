/*
 * Builds the options in layers: defaults first, then the arguments from left to right, and last
 * the --set assignments, which are held back until the loop ends. A failure in any layer leaves as
 * an exception, so a caller gets complete options or none. Asking for help does not stop the
 * reading, so a bad argument after --help still throws.
 */
#include "app/options.h"

#include <stdexcept>

#include <QStandardPaths>

#include "app/settings_file.h"

namespace qf {
namespace {

DeviceKind deviceNamed(const std::string& name) {
    if (name == "desktop") return DeviceKind::Desktop;
    if (name == "android") return DeviceKind::Android;
    if (name == "ios") return DeviceKind::Ios;
    throw std::runtime_error("--device must be desktop, android or ios, not \"" + name + "\"");
}

std::filesystem::path standardFolder(QStandardPaths::StandardLocation location) {
    return QStandardPaths::writableLocation(location).toStdString();
}

}  // namespace

Options parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    options.dataDir = standardFolder(QStandardPaths::GenericDataLocation) / "quillfen";
    options.picturesDir = standardFolder(QStandardPaths::PicturesLocation) / "Quillfen";
    options.settings = defaultSettings();
    std::vector<std::string> assignments;

    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& option = *next++;
        // Takes the argument after the option and moves `next` past it, whatever it looks like:
        // `--data-dir --verbose` names a folder "--verbose".
        const auto value = [&]() -> const std::string& {
            if (next == arguments.end() || next->empty()) {
                throw std::runtime_error(option + " needs a value");
            }
            return *next++;
        };
        if (option == "--device") {
            options.device = deviceNamed(value());
        } else if (option == "--data-dir") {
            // Made absolute at once, so that a later change of working directory cannot move it.
            options.dataDir = std::filesystem::absolute(value());
            options.picturesDir = options.dataDir / "pictures";
        } else if (option == "--config") {
            overrideFromFile(options.settings, value());
        } else if (option == "--set") {
            assignments.push_back(value());
        } else if (option == "--windowed") {
            options.windowed = true;
        } else if (option == "--verbose") {
            options.verbose = true;
        } else if (option == "--help") {
            options.help = true;
        } else {
            throw std::runtime_error("unknown option \"" + option + "\"; --help lists the options");
        }
    }
    // With `--set ads=off --config FILE` the file is applied first, and ads still ends up off. Of
    // two assignments to one key the later wins.
    for (const std::string& assignment : assignments) overrideOne(options.settings, assignment);
    return options;
}

std::string_view optionsHelp() {
    return R"(Options:
  --windowed        play in a window instead of full screen
  --device KIND     behave as on a desktop (the default), android or ios device
  --data-dir DIR    keep saves, caches and photos in DIR
  --config FILE     override settings from FILE; assets/settings.conf lists them
  --set KEY=VALUE   override one setting; this wins over --config
  --verbose         write the debug output to standard error
  --help            show this text
)";
}

}  // namespace qf
