#pragma once

#include "sdk/banner/banner_set.h"
#include "sdk/more_games/game_info.h"
#include "sdk/server/connection.h"

namespace qf {

/// Tells the server what the player saw and chose. A click also tells the game and opens the store.
class Reports : public Tracked {
public:
    explicit Reports(Connection& connection) : connection_(connection) {}

    int masterId() const { return connection_.masterId; }

    void moreAppSendClick(const GameInfo& game);
    void moreAppSendImpressions(const std::string& campaigns);

    void interstitialClick(const Json& game);
    /// The server may answer with the advert to show next.
    void interstitialSendImpressions(Json game, Bound<const Json&> takeNext);

    /// `masterId` is the one that held when the banner's set arrived.
    void bannerClick(const BannerGame& game, int masterId);
    void impressionBannerV1(const BannerSet& set);
    void impressionBannerV2(const BannerGame& game);

private:
    Fields interstitialPairs(const Json& game) const;
    Fields::value_type masterPair() const { return {"master_id", std::to_string(masterId())}; }

    Connection& connection_;
};

}  // namespace qf
