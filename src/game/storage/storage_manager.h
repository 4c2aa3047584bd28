#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "runtime/display/image.h"
#include "runtime/io/files.h"

namespace qf {

/// Keeps small records, each under a file name. A save that fails says so and leaves the former
/// record whole.
class IStorageManager {
public:
    virtual ~IStorageManager() = default;

    virtual void gameTitle(std::string_view title) = 0;

    virtual bool saveInt(int value, std::string_view fileName) = 0;
    virtual int loadInt(int fallback, std::string_view fileName) const = 0;

    virtual bool saveArr(const std::vector<int>& values, std::string_view fileName) = 0;
    /// Leaves the target untouched when there is no such record.
    virtual void loadArr(std::vector<int>& target, std::string_view fileName) const = 0;

    /// Keeps the picture as PNG, and gives its file if there is one.
    virtual std::optional<File> saveBmd(const Image& picture, std::string_view fileName) = 0;
    virtual bool fileExist(std::string_view fileName) const = 0;
};

}  // namespace qf
