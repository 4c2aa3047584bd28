#pragma once

#include <optional>
#include <string>

namespace qf {

/// What the consent allows the installed-games register.
struct StorageRights {
    bool enabledWrite = false;
    bool enabledRead = false;
};

/// What the boot sequence needs of the game and of the layers above its own.
class BootHost {
public:
    virtual ~BootHost() = default;

    /// Hides the preloader's bar, or shows it stopped on its first frame.
    virtual void showLoadingBar(bool shown) = 0;
    virtual void setPreloaderActive(bool active) = 0;

    virtual bool sdkStarted() = 0;
    /// Takes two comma lists, as far as the script has set them.
    virtual void scanInstalledGames(const std::optional<std::string>& appIds,
                                    const std::optional<std::string>& appKeys) = 0;
    /// Has the installed-games register, if there is one, read its rights again.
    virtual void reloadStorageRights() = 0;
    /// None while there is no register.
    virtual std::optional<StorageRights> storageRights() = 0;

    virtual void startNetworkWatch() = 0;
};

}  // namespace qf
