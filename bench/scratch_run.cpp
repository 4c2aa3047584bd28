/*
 * Appends the folder to the caller's arguments before the driver parses them.
 */
#include "scratch_run.h"

namespace qf {

ScratchRun::ScratchRun(std::vector<std::string> arguments) {
    arguments.insert(arguments.end(), {"--data-dir", dataDir().string()});
    driver_ = std::make_unique<Driver>(parseOptions(arguments));
}

}  // namespace qf
