#include "sdk/server/reports.h"

#include "runtime/core/application.h"
#include "runtime/io/loose_json.h"
#include "sdk/sdk_events.h"
#include "sdk/sdk_log.h"
#include "sdk/server/path.h"

namespace qf {
namespace {

Fields::value_type devicePair() {
    return {"device_id", Connection::deviceId()};
}

void announce(std::string_view event) {
    SdkEvents::DISPACHER().dispatchEvent(event);
}

}  // namespace

void Reports::moreAppSendClick(const GameInfo& game) {
    announce(SdkEvents::MOREAPPS_CLICKED);
    application().openLink(game.market_url);
    const Fields pairs{{"id_campaign", std::to_string(game.campaign_id)},
                       {"game_id", std::to_string(game.id_game)},
                       masterPair(),
                       devicePair()};
    connection_.get("moreAppSendClick()()", Connection::urlOf("sendData/moreappsClick", pairs));
}

void Reports::moreAppSendImpressions(const std::string& campaigns) {
    const Fields pairs{{"id_campaigns", campaigns}, masterPair(), devicePair()};
    connection_.get("moreAppSendImpressions()()",
                    Connection::urlOf("sendData/moreappsImpression", pairs));
}

void Reports::interstitialClick(const Json& game) {
    announce(SdkEvents::INTERSTITIAL_CLICKED);
    if (game.is_null()) return;
    application().openLink(loose::text(loose::field(game, "market_url")));
    connection_.get("interstitialClick()()",
                    Connection::urlOf("sendData/interstitialClick", interstitialPairs(game)));
}

void Reports::interstitialSendImpressions(Json game, Bound<const Json&> takeNext) {
    announce(SdkEvents::INTERSTITIAL_DISPLAYED);
    if (game.is_null()) return;
    Fields pairs = interstitialPairs(game);
    pairs.emplace_back("age", connection_.age);
    pairs.emplace_back("installed_games", connection_.installedGamesList());
    const auto answered = [takeNext = std::move(takeNext)](const std::string& text) {
        const Json answer = parseJson(text).value_or(nullptr);
        if (loose::field(answer, "result") == "ok") takeNext(loose::field(answer, "interstitials"));
    };
    connection_.get("interstitialSendImpressions()()",
                    Connection::urlOf("sendData/interstitialImpression", pairs), {this, answered});
}

void Reports::bannerClick(const BannerGame& game, int masterId) {
    announce(SdkEvents::BANNER_CLICKED);
    const std::string url = Path::url() + "sendData/click";
    const Fields form{{"id_game", game.game_id},
                      devicePair(),
                      {"creative_id", game.campaignNumber()},
                      {"master_id", std::to_string(masterId)}};
    http().postForm(url, form, {this, [](const HttpResult& result) {
                                    if (!result.ok) debugLog("[Vorkelt] " + result.error);
                                }});
    debugLog("[Vorkelt] [click_fnc() : ]" + url + encodeFields(form));
    application().openLink(game.market_url);
}

void Reports::impressionBannerV1(const BannerSet& set) {
    std::vector<std::string> campaigns;
    for (const BannerGame& game : set) campaigns.push_back(game.impressionKey());
    const Fields pairs{{"id_campaigns", join(campaigns, ",")}, masterPair(), devicePair()};
    connection_.get("impressionBannerV1()()", Connection::urlOf("sendData/impression", pairs),
                    {this, [](const std::string& text) { SdkLog::log("Impression: " + text); }});
}

void Reports::impressionBannerV2(const BannerGame& game) {
    const Fields pairs{{"id_campaign", game.campaignNumber()},
                       masterPair(),
                       devicePair(),
                       {"game_id", game.gameNumber()}};
    connection_.get("impressionBannerV2()()", Connection::urlOf("sendData/impression", pairs));
}

Fields Reports::interstitialPairs(const Json& game) const {
    const auto asItCame = [&](std::string_view name) {
        return loose::text(loose::field(game, name), Connection::kNull);
    };
    return {{"id_campaign", asItCame("campaign_id")},
            masterPair(),
            {"interstitial_creative_id", asItCame("interstitial_creative_id")},
            {"game_id", asItCame("game_id")},
            {"key", connection_.key},
            devicePair()};
}

}  // namespace qf
