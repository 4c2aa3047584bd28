#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qf {

/// The keys of the maker's games on this device, kept where all of those games can reach them.
/// Reading and writing each need the player's consent.
class StorageInstalledGames {
public:
    /// Loads the list and adds this game's key to it.
    explicit StorageInstalledGames(const std::string& key);

    /// Takes the rights from the consent again. The list is not loaded again.
    void loadStorageRights();
    bool enabledWrite() const { return enabledWrite_; }
    bool enabledRead() const { return enabledRead_; }

    /// The keys, joined by commas.
    std::string istalledGames() const;
    void installedGamesRemoveThis(const std::string& game);

    /// Adds the games whose data folders lie beside this game's. The two comma lists pair package
    /// ids with game keys, and must name this game too.
    void retrieveInstalledGamesFromExternalFilesDir(const std::string& currentKey,
                                                    std::string_view appIds,
                                                    std::string_view appKeys);

private:
    void loadInstalledGames();
    void installedGamesAddThis(const std::string& game);
    void saveInstalledGames(std::string_view removed = {}) const;

    std::vector<std::string> istalledGames_;
    bool enabledWrite_ = false;
    bool enabledRead_ = false;
    bool enabledAppGroup_ = false;
    /// Whether the documents and user folders are in use.
    bool externalWrite_ = false;
    /// Whether the list holds what the places in use held, so that a save may replace that.
    bool loaded_ = false;
};

}  // namespace qf
