#pragma once

#include <atomic>
#include <optional>

#include "runtime/io/json.h"
#include "sample_server/loopback_server.h"
#include "sample_server/sample_games.h"

namespace qf {

/// The cross-promotion server's routes, with the pictures and store pages that its answers name.
/// Several threads may ask at once.
class SdkRoutes {
public:
    /// None for a request that is not for the cross-promotion server.
    std::optional<ServerAnswer> answer(const ServerRequest& request);

private:
    std::optional<Json> answerRoute(std::string_view route, const std::string& baseUrl);
    std::optional<ServerAnswer> answerFile(const std::string& path) const;

    Json moreGames(const std::string& baseUrl) const;
    Json nextBannerSet(const std::string& baseUrl);
    Json nextInterstitial(const std::string& baseUrl);

    const std::vector<SampleGame> games_ = loadSampleGames();
    std::atomic<std::size_t> bannerSetsServed_ = 0;
    std::atomic<std::size_t> interstitialsServed_ = 0;
};

}  // namespace qf
