#include "sdk/server/server_client.h"

#include "runtime/core/strings.h"
#include "runtime/io/loose_json.h"
#include "sdk/counted_games.h"
#include "sdk/sdk_log.h"
#include "sdk/server/device_record.h"

namespace qf {
namespace {

using loose::field;

Json parseAnswer(const std::string& text) {
    std::optional<Json> answer = parseJson(text);
    if (!answer) throw std::runtime_error("VorKelt: the server's answer is not JSON");
    return std::move(*answer);
}

Json parseAnswerWithGames(const std::string& text, const std::string& asker) {
    Json answer = parseAnswer(text);
    if (!loose::truthy(field(answer, "games"))) throw std::runtime_error(asker + ": " + text);
    return answer;
}

const Json& required(const Json& answer, const std::string& name) {
    const Json& part = field(answer, name);
    if (part.is_null()) throw std::runtime_error("VorKelt: the server's answer lacks " + name);
    return part;
}

void takeUnlessZero(int& value, const Json& offered) {
    if (const int number = loose::integer(offered)) value = number;
}

}  // namespace

ServerClient::ServerClient(Connection& connection, Banner& banner, MoreGamesApp& moreGames,
                           InterstitialAds& interstitial)
    : connection_(connection), banner_(banner), moreGames_(moreGames), interstitial_(interstitial) {
    // The first auth request asks for the list too.
    listGate_.pass();
}

void ServerClient::getAuthHnd() {
    SdkLog::debugLog("[getAuthHnd]: " + authGateText());
    if (authGate_.pass()) getAuth();
}

void ServerClient::loadListForMoreGamesApp() {
    if (listGate_.pass()) getMoreApps();
}

void ServerClient::getCampaign() {
    connection_.get("getCampaign()()", campaignUrl("campaign/view"),
                    {this, &ServerClient::onCampaignAnswer});
}

void ServerClient::getAuth() {
    SdkLog::debugLog("\t\t[++++++++REQUST  TO  SERVER]:getAuth : " + authGateText());
    const bool install = updateDeviceRecord();
    const Fields pairs{{"key", connection_.key},
                       {"install", flagText(install)},
                       {"udid", Connection::deviceId()},
                       {"instantiate", "true"},
                       {"installed_games", connection_.installedGamesList()},
                       {"age", connection_.age}};
    connection_.get("getAuth()", Connection::urlOf("getAuth/index", pairs),
                    {this, &ServerClient::onAuthAnswer});
}

void ServerClient::getMoreApps() {
    const std::string url = campaignUrl("campaign/viewMoreapps");
    SdkLog::debugLog("\t\t[++++++++REQUST  TO  SERVER]:getMoreApps");
    SdkLog::debugLog("[getMoreApps]:" + url);
    connection_.get("getMoreApps()()", url, {this, &ServerClient::onListAnswer});
}

void ServerClient::onAuthAnswer(const std::string& text) {
    if (authGate_.state() == Gate::State::Answered) return;
    authGate_.markAnswered();
    const Json answer = parseAnswer(text);
    connection_.masterId = loose::integer(field(answer, "master_id"));
    if (!loose::truthy(field(answer, "success"))) {
        throw std::runtime_error("Cant't load the VorKelt API. Put a correct game key.");
    }

    banner_.loadBackgrounds(loose::text(field(answer, "image_h")),
                            loose::text(field(answer, "image_v")));
    // An answer without banners also withdraws the set that was waiting.
    banner_.setNext({});
    banner_.setNext(readBannerSet(required(answer, "banners")));

    listGate_.markAnswered();
    const Json& moreApps = required(answer, "moreapps");
    moreGames_.newGamesListFromServer(moreApps);
    interstitial_.newGamesListFromServer(field(answer, "interstitials"));
    moreGames_.moreGamesEnable = !countedGames(moreApps).empty();
    if (moreGames_.moreGamesEnable) {
        noteListedGames(moreApps);
    } else {
        moreGames_.hide();
    }

    takeUnlessZero(banner_.style.bannerVersion, field(answer, "banner_version"));
    takeUnlessZero(banner_.style.bannerAlign, field(answer, "banner_align"));
}

void ServerClient::onListAnswer(const std::string& text) {
    SdkLog::debugLog("\t\t[++++++++ANSWER FROM  SERVER]:getMoreApps:" + text);
    listGate_.markAnswered();
    const Json answer = parseAnswerWithGames(text, "VorKelt.getMoreApps");
    noteListedGames(answer);
    moreGames_.newGamesListFromServer(answer);
}

void ServerClient::onCampaignAnswer(const std::string& text) {
    banner_.setNext(readBannerSet(parseAnswerWithGames(text, "VorKelt.getCampaign")));
}

void ServerClient::noteListedGames(const Json& list) {
    std::vector<std::string> games;
    for (const Json& game : loose::entries(field(list, "games"))) {
        games.push_back(loose::text(field(game, "campaign_id"), Connection::kNull) + "_" +
                        loose::text(field(game, "id_game"), Connection::kNull));
    }
    moreGamesAppList_ = join(games, ",");
}

std::string ServerClient::campaignUrl(std::string_view route) const {
    return Connection::urlOf(route, {{"key", connection_.key},
                                     {"installed_games", connection_.installedGamesList()},
                                     {"age", connection_.age}});
}

std::string ServerClient::authGateText() const {
    return std::to_string(static_cast<int>(authGate_.state()));
}

}  // namespace qf
