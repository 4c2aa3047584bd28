#pragma once

#include "runtime/display/image.h"
#include "runtime/io/json.h"

namespace qf {

/// A game of the more-games list. The fields are named as in its file.
struct GameInfo {
    /// Empty until the icon is there.
    Image icon_bmp;
    /// False while the icon has to be downloaded.
    bool icon_loaded = false;
    int icon_load_try = 0;
    int icon_load_timer = 0;
    int campaign_id = 0;
    int id_game = 0;
    std::string title;
    std::string icon_url;
    std::string icon_last_update;
    std::string market_url;
    /// Anything but 0 shows the "new" badge.
    int featured = 0;
    int priority = 0;

    /// Reads a row of the server's list, or the game's file.
    static GameInfo obj2GameInfo(const Json& row);
    Json toJson() const;

    /// The two numbers, as in "12_345".
    std::string key() const;
};

/// Compares two dates digit by digit from the left. Whatever is no digit counts as 0.
bool isNewVersion(std::string_view newDate, std::string_view oldDate);

}  // namespace qf
