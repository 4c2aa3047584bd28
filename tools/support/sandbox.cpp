/*
 * Runs the game one Driver at a time over the same temporary data folder.
 */
#include "sandbox.h"

namespace qf {

Sandbox::Sandbox() {
    relaunch();
}

Driver& Sandbox::launch(std::vector<std::string> arguments) {
    // The old run must end before its files are deleted or a new run opens them.
    drive_.reset();
    std::filesystem::remove_all(dataDir_.path());
    return relaunch(std::move(arguments));
}

Driver& Sandbox::relaunch(std::vector<std::string> arguments) {
    drive_.reset();
    arguments.insert(arguments.end(), {"--data-dir", dataDir_.path().string()});
    drive_ = std::make_unique<Driver>(parseOptions(arguments), world);
    return *drive_;
}

}  // namespace qf
