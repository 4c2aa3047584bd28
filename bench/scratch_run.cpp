#include "scratch_run.h"

#include <cstdlib>

namespace qf {

ScratchRun::ScratchRun(std::vector<std::string> arguments) {
    std::string pattern = std::filesystem::temp_directory_path() / "quillfen-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a data folder");
    dataDir_ = pattern;
    arguments.insert(arguments.end(), {"--data-dir", pattern});
    driver_ = std::make_unique<Driver>(parseOptions(arguments));
}

ScratchRun::~ScratchRun() {
    driver_.reset();
    std::filesystem::remove_all(dataDir_);
}

}  // namespace qf
