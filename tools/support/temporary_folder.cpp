/*
 * Ties a uniquely named folder to an object's lifetime.
 */
#include "temporary_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace qf {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "quillfen-XXXXXX";
    // mkdtemp writes the real name over the X's in pattern.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace qf
