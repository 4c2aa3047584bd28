#pragma once

#include <memory>

#include "privacy/boot_host.h"
#include "runtime/core/events.h"

namespace qf {

class AdMobAsV3;
class LeaveUi;
class MainClip;
class NetworkInfoState;

/// Ties the game to consent, advertising and the cross-promotion SDK.
class Shell : public Tracked, public BootHost {
public:
    explicit Shell(MainClip& main);
    ~Shell() override;

    void start();

    AdMobAsV3& adMob() const { return *adMob_; }
    /// Whether the pause panel is up or the application is in the background.
    bool isPaused() const;

    /// Silences the music and holds the pause panel back while an ad runs. The listener hears the
    /// wrapper's event `closed` or its failure, and must then call `endAdWait`.
    void awaitAd(std::string_view closed, const Listener& listener);
    void endAdWait(std::string_view closed, const Listener& listener);

    /// A click on any more-games button.
    void btnLinkHandler(Event& event);

    void showLoadingBar(bool shown) override;
    void setPreloaderActive(bool active) override;
    bool sdkStarted() override;
    void scanInstalledGames(const std::optional<std::string>& appIds,
                            const std::optional<std::string>& appKeys) override;
    void reloadStorageRights() override;
    std::optional<StorageRights> storageRights() override;
    void startNetworkWatch() override;

private:
    void vorkeltMoreGames();
    static void showNoNetwork();

    /// The player leaves for a store page, from the panel, the banner or the house interstitial.
    void vorMoreAppsClicked();
    void vorInterstitialsDisplayed();
    void vorInterstitialsDismissed();
    void vorMoreAppsDismissed();
    void vorkeltOnActivate();

    MainClip& main_;
    std::unique_ptr<AdMobAsV3> adMob_;
    std::shared_ptr<LeaveUi> leaveui_;
    std::unique_ptr<NetworkInfoState> networkState_;
    /// The player left through an SDK link, so the music is to come back with them.
    bool VorKeltOutClick_ = false;
};

}  // namespace qf
