#pragma once

#include "privacy/boot_up.h"
#include "support/game_test.h"
#include "support/test_server.h"

namespace qf {

/// Stands in for the game and notes what the boot sequence asks of it.
struct TestBootHost : BootHost {
    void showLoadingBar(bool shown) override { barShown = shown; }
    void setPreloaderActive(bool active) override { preloaderActive = active; }
    bool sdkStarted() override { return rights.has_value(); }
    void scanInstalledGames(const std::optional<std::string>& appIds,
                            const std::optional<std::string>& appKeys) override {
        scans.emplace_back(appIds.value_or(""), appKeys.value_or(""));
    }
    void reloadStorageRights() override { ++rightsReloads; }
    std::optional<StorageRights> storageRights() override { return rights; }
    void startNetworkWatch() override { ++networkWatches; }

    bool barShown = true;
    bool preloaderActive = false;
    /// Setting these plays an SDK that has started.
    std::optional<StorageRights> rights;
    std::vector<std::pair<std::string, std::string>> scans;
    int rightsReloads = 0;
    int networkWatches = 0;
};

/// A test of the shell without the game: the boot object on an empty main clip.
class ShellTest : public GameTest {
protected:
    /// Begins a run that asks `consentServer`, with an empty main clip and a boot object that sets
    /// to work on the next tick. Until then a test may change extensions or listen to the boot.
    void launchShell(std::vector<std::string> arguments = {});

    /// Settles the consent of a launched shell and waits until the boot has ended. The commands
    /// set the values, as in "str_country=str_EU; int_iba=1;". Earlier runs' values are forgotten.
    void settleConsent(std::string_view commands = "int_iba=1;");

    /// Both steps in one.
    void boot(std::string_view commands = "int_iba=1;", std::vector<std::string> arguments = {});

    /// Has `consentServer` answer with this popup script in place of the sample one.
    void serveScript(std::string script);

    void awaitBoot();
    /// Taps the right answer, or a wrong one, of the parents' task of that name.
    void answerParentsTask(const std::string& task, bool rightly);

    TestServer consentServer;
    TestBootHost host;
    MovieClip* root = nullptr;
};

}  // namespace qf
