#include "sandbox.h"

#include <cstdlib>

namespace qf {

Sandbox::Sandbox() {
    std::string pattern = std::filesystem::temp_directory_path() / "quillfen-sandbox-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    dataDir_ = pattern;
    relaunch();
}

Sandbox::~Sandbox() {
    drive_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
}

Driver& Sandbox::launch(std::vector<std::string> arguments) {
    drive_.reset();
    std::filesystem::remove_all(dataDir_);
    return relaunch(std::move(arguments));
}

Driver& Sandbox::relaunch(std::vector<std::string> arguments) {
    drive_.reset();
    arguments.insert(arguments.end(), {"--data-dir", dataDir_.string()});
    drive_ = std::make_unique<Driver>(parseOptions(arguments), world);
    return *drive_;
}

}  // namespace qf
