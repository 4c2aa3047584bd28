#pragma once

#include "sdk/banner/banner.h"
#include "sdk/interstitial/interstitial_ads.h"
#include "sdk/more_games/more_games_app.h"
#include "sdk/server/connection.h"
#include "sdk/server/gate.h"

namespace qf {

/// Asks the server what to promote and hands the answers to the banner, the panel and the advert.
/// An answer that cannot be used ends with a failure at that step; what it did before stays.
class ServerClient : public Tracked {
public:
    ServerClient(Connection& connection, Banner& banner, MoreGamesApp& moreGames,
                 InterstitialAds& interstitial);

    /// Asks for everything at once, if the auth gate is free.
    void getAuthHnd();
    /// Asks for the more-games list, if the list gate is free.
    void loadListForMoreGamesApp();
    /// Asks for the next banner set.
    void getCampaign();

    /// The games of the last list, as the panel's impression report names them.
    const std::string& moreGamesAppList() const { return moreGamesAppList_; }

private:
    static constexpr double kAuthWaitMs = 6000;
    static constexpr double kListWaitMs = 1500;

    void getAuth();
    void getMoreApps();
    void onAuthAnswer(const std::string& text);
    void onListAnswer(const std::string& text);
    void onCampaignAnswer(const std::string& text);
    void noteListedGames(const Json& list);
    std::string campaignUrl(std::string_view route) const;
    std::string authGateText() const;

    Connection& connection_;
    Banner& banner_;
    MoreGamesApp& moreGames_;
    InterstitialAds& interstitial_;
    Gate authGate_{kAuthWaitMs, Gate::OnceAnswered::Reopens};
    Gate listGate_{kListWaitMs, Gate::OnceAnswered::StaysShut};
    std::string moreGamesAppList_;
};

}  // namespace qf
