#pragma once

#include "game/storage/storage_manager.h"

namespace qf {

/// For an installed application: each record is a file in the application's storage.
class StorageManagerFile : public IStorageManager {
public:
    void gameTitle(std::string_view) override {}
    bool saveInt(int value, std::string_view fileName) override;
    int loadInt(int fallback, std::string_view fileName) const override;
    bool saveArr(const std::vector<int>& values, std::string_view fileName) override;
    void loadArr(std::vector<int>& target, std::string_view fileName) const override;
    std::optional<File> saveBmd(const Image& picture, std::string_view fileName) override;
    /// An empty file counts as absent.
    bool fileExist(std::string_view fileName) const override;
};

}  // namespace qf
