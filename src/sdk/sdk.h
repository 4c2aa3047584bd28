/*
 * Declares the object that holds the SDK's state, from the start data to the parts built from it.
 * The optional parts stay empty until `initWithData`, while the connection, reports and banner
 * exist from construction.
 */
#pragma once

#include <optional>

#include "runtime/core/application.h"
#include "sdk/server/server_client.h"

namespace qf {

/// Owns the SDK's pieces for one run and ties them together. `VorKelt` is its public face.
class Sdk : public Tracked {
public:
    static constexpr std::string_view kComponentName = "VorKelt";

    struct InitData {
        Weak<Sprite> container;
        std::string key;
        BannerStyle bannerStyle;
    };

    void initWithData();
    bool inited() const { return client_.has_value(); }
    void hndNewWork();

    void scanInstalledGames(const std::optional<std::string>& appIds,
                            const std::optional<std::string>& appKeys);
    // Null until the start or a scan has made the register.
    StorageInstalledGames* storageInstalledGames() { return register_.get(); }

    void showMoreGamesApp();
    void showInterstitialAds(int delayMilSec);
    void showBanner(const BannerPlacement& placement, Sprite& parent);
    void hideBanner();

    InitData initData;

private:
    StorageInstalledGames& needRegister();
    void getCampaign();
    void hndKeyDown(KeyEvent& event);

    std::unique_ptr<StorageInstalledGames> register_;
    Connection connection_;
    // Takes `connection_`, and the banner below takes `reports_`, so these three must keep their
    // order.
    Reports reports_{connection_};
    Banner banner_{reports_, {this, &Sdk::getCampaign}};
    // These exist from the start on.
    std::optional<InterstitialAds> interstitial_;
    std::optional<MoreGamesApp> moreGames_;
    // Declared last and so destroyed first, before the parts it was given.
    std::optional<ServerClient> client_;
};

}  // namespace qf
