#pragma once

#include <vector>

#include "runtime/io/json.h"

namespace qf {

/// A game that the banner promotes. Its ids are kept as the server wrote them.
struct BannerGame {
    std::string game_id;
    std::string campaign_id;
    /// A picture id on the server.
    std::string icon;
    std::string market_url;
    std::string name;

    // The whole parts of the ids, which is how most reports give them.
    std::string gameNumber() const;
    std::string campaignNumber() const;
    std::string impressionKey() const { return campaignNumber() + "_" + gameNumber(); }
};

using BannerSet = std::vector<BannerGame>;

BannerSet readBannerSet(const Json& set);

}  // namespace qf
