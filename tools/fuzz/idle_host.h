/*
 * Stands in for the game while the boot sequence runs: requests do nothing, and the two questions
 * get the same answers each time, yes and no value.
 */
#pragma once

#include "privacy/boot_host.h"

namespace qf {

/// Lets the boot sequence run without the game.
struct IdleHost : BootHost {
    void showLoadingBar(bool) override {}
    void setPreloaderActive(bool) override {}
    bool sdkStarted() override { return true; }
    void scanInstalledGames(const std::optional<std::string>&,
                            const std::optional<std::string>&) override {}
    void reloadStorageRights() override {}
    std::optional<StorageRights> storageRights() override { return std::nullopt; }
    void startNetworkWatch() override {}
};

}  // namespace qf
