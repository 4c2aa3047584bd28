#pragma once

#include "runtime/display/sprite.h"
#include "sdk/banner/banner_placement.h"
#include "sdk/register/installed_games.h"
#include "sdk/sdk_events.h"

namespace qf {

/// The cross-promotion SDK as the game sees it: a banner, a full-screen advert and a list of the
/// maker's other games. Every operation returns at once; the server answers later.
class VorKelt : public SdkEvents {
public:
    /// Only keeps the values for the start. The server's answer may overrule the banner's design
    /// (1 or 2) and alignment (-1, 0 or 1).
    static void init(Sprite& stg, std::string_view key, int bannerVersion = 2, int bannerAlign = 0);
    /// The container that `init` was given.
    static Sprite* STAGE();

    /// Starts the SDK, which needs the consent to be settled. Only the first call has an effect.
    static void initByEvent();
    static bool inited();

    /// The network has changed: asks the server for its data again, if that is not too soon.
    static void hndNewWork();

    /// Notes which of the maker's games are on the device. The two comma lists pair package ids
    /// with game keys.
    static void scanInstalledGames(const std::optional<std::string>& appIds,
                                   const std::optional<std::string>& appKeys);
    /// Null until the scan or the start has made it.
    static StorageInstalledGames* storageInstalledGames();

    /// Opens the more-games panel, if the SDK has games to list.
    static void showMoreGamesApp();
    /// Covers the stage with the house advert after the delay, if the SDK has one.
    static void showInterstitialAds(int delayMilSec = 100);

    /// Builds a banner inside `parent` a moment later, in place of any other.
    static void show(const BannerPlacement& placement, Sprite& parent);
    /// Removes the banner and closes the more-games panel. Always gives false.
    static bool hide();
};

}  // namespace qf
