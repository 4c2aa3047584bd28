#pragma once

#include "game/storage/storage_manager.h"
#include "runtime/io/store.h"

namespace qf {

/// For a game without files of its own: each record is an entry of the store named by the title.
class StorageManagerCookies : public IStorageManager {
public:
    void gameTitle(std::string_view title) override { title_ = title; }
    bool saveInt(int value, std::string_view fileName) override;
    int loadInt(int fallback, std::string_view fileName) const override;
    bool saveArr(const std::vector<int>& values, std::string_view fileName) override;
    void loadArr(std::vector<int>& target, std::string_view fileName) const override;
    std::optional<File> saveBmd(const Image& picture, std::string_view fileName) override;
    bool fileExist(std::string_view) const override { return true; }

private:
    const nlohmann::json& read(std::string_view fileName) const;
    bool write(std::string_view fileName, const nlohmann::json& value);

    std::string title_;
};

}  // namespace qf
