/*
 * Reads a promotion set from the server's JSON into games whose fields all stay text. The ids are
 * turned into whole numbers on each request, so the server's own spelling remains for uses that
 * need it.
 */
#include "sdk/banner/banner_set.h"

#include "runtime/io/loose_json.h"
#include "sdk/counted_games.h"

namespace qf {

std::string BannerGame::gameNumber() const {
    return std::to_string(loose::integer(game_id));
}

std::string BannerGame::campaignNumber() const {
    return std::to_string(loose::integer(campaign_id));
}

BannerSet readBannerSet(const Json& set) {
    BannerSet games;
    for (const Json& game : countedGames(set)) {
        const auto text = [&](std::string_view name) {
            return loose::text(loose::field(game, name));
        };
        games.push_back(
            {text("game_id"), text("campaign_id"), text("icon"), text("market_url"), text("name")});
    }
    return games;
}

}  // namespace qf
