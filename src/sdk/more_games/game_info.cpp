/*
 * Turns a row of JSON into a game and back, and supplies the key and the date comparison by which
 * the catalog tells games and icon versions apart. The same reader serves the server's rows and
 * the stored files.
 */
#include "sdk/more_games/game_info.h"

#include "runtime/io/loose_json.h"

namespace qf {

GameInfo GameInfo::obj2GameInfo(const Json& row) {
    const auto integer = [&](auto name) { return loose::integer(loose::field(row, name)); };
    const auto text = [&](auto name) { return loose::text(loose::field(row, name)); };
    // The try count and timer are not read back, so they start at 0 even though toJson writes
    // them.
    return {.icon_bmp = {},
            .icon_loaded = loose::field(row, "icon_loaded") == true,
            .campaign_id = integer("campaign_id"),
            .id_game = integer("id_game"),
            .title = text("title"),
            .icon_url = text("icon_url"),
            .icon_last_update = text("icon_last_update"),
            .market_url = text("market_url"),
            .featured = integer("featured"),
            .priority = integer("priority")};
}

Json GameInfo::toJson() const {
    // The picture itself is left out; the catalog saves it in a file of its own.
    return {{"icon_bmp", nullptr},
            {"icon_loaded", icon_loaded},
            {"icon_load_try", icon_load_try},
            {"icon_load_timer", icon_load_timer},
            {"campaign_id", campaign_id},
            {"id_game", id_game},
            {"title", title},
            {"icon_url", icon_url},
            {"icon_last_update", icon_last_update},
            {"market_url", market_url},
            {"featured", featured},
            {"priority", priority}};
}

std::string GameInfo::key() const {
    return std::to_string(campaign_id) + "_" + std::to_string(id_game);
}

// The first differing position decides, so both dates need the same zero-padded layout: "2.10" is
// newer than "2.09", but "2.9" would also beat "2.10". Equal dates are not newer, and neither is
// an empty one. Missing characters of the old date count as 0.
bool isNewVersion(std::string_view newDate, std::string_view oldDate) {
    const auto digit = [](std::string_view date, std::size_t i) {
        return i < date.size() && date[i] >= '0' && date[i] <= '9' ? date[i] : '0';
    };
    for (std::size_t i = 0; i < newDate.size(); ++i) {
        if (digit(newDate, i) != digit(oldDate, i)) return digit(newDate, i) > digit(oldDate, i);
    }
    return false;
}

}  // namespace qf
