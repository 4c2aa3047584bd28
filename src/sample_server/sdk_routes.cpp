/*
 * Answers the cross-promotion calls with JSON, and draws the pictures and store pages which that
 * JSON names. A request for /index.php with an "r" value goes to answerRoute; the others go to
 * answerFile, which compares the path with what the same helpers put into the JSON, so the two
 * sides stay in step. Atomic counters move the banner and interstitial rotations on, and the list
 * of games is constant, so the server's threads share one object without a lock. An empty result
 * leaves the request to the caller.
 */
#include "sample_server/sdk_routes.h"

#include <algorithm>
#include <array>

#include "runtime/display/svg_picture.h"

namespace qf {
namespace {

/// The sample server keeps no records, so every device has the same id.
constexpr int kMasterId = 1;
constexpr int kBannerDesign = 2;
constexpr std::size_t kGamesPerBanner = 3;
/// The stage's shape on the interstitial's scale, where a 4:3 screen is 100.
constexpr int kStageRatio = 125;

// These reports are acknowledged and nothing is kept. The interstitial's impression is not among
// them, because its answer also carries the next advert.
constexpr auto kPlainReports = std::to_array<std::string_view>(
    {"sendData/click", "sendData/impression", "sendData/interstitialClick",
     "sendData/moreappsClick", "sendData/moreappsImpression"});

/// Where clients look for a picture of which they are told only the id.
const std::string kUploads = "images/uploads/";
// Names both the SVG in the samples and, with ".png" added, the picture that clients ask for.
const std::string kWideBanner = "banner-horizontal";
const std::string kTallBanner = "banner-vertical";

// Unlike a creative's path it holds no date, so moreGames sends the date beside it as
// icon_last_update.
std::string iconId(const SampleGame& game) {
    return game.slug + ".png";
}

/// Clients cache a creative by its address, so the address changes with the date.
std::string creativePath(const SampleGame& game) {
    return "images/creatives/" + game.slug + "-" + game.updated + ".jpg";
}

// This path and the others here have no leading slash, because baseUrl already ends in one.
std::string storePath(const SampleGame& game) {
    return "store/" + game.slug;
}

ServerAnswer picture(std::string_view svg, PictureFormat format) {
    auto bytes = svgToPicture(svg, format);
    if (!bytes) return {500, "The picture cannot be drawn"};
    return {200, *std::move(bytes), format == PictureFormat::Png ? "image/png" : "image/jpeg"};
}

Json gameList(const Json& games) {
    return {{"total", games.size()}, {"games", games}};
}

}  // namespace

std::optional<ServerAnswer> SdkRoutes::answer(const ServerRequest& request) {
    const auto route = request.values.find("r");
    if (request.path != "/index.php" || route == request.values.end()) {
        // Drops the leading slash to match the paths built here. The path must hold at least one
        // character, or substr throws.
        return answerFile(request.path.substr(1));
    }
    const auto json = answerRoute(route->second, request.baseUrl);
    // An unknown route is left to the caller, and SampleServer turns it into a 404.
    if (!json) return std::nullopt;
    return ServerAnswer{200, jsonText(*json), "application/json"};
}

std::optional<Json> SdkRoutes::answerRoute(std::string_view route, const std::string& baseUrl) {
    // This answer carries a banner set and an interstitial, so it takes a turn from both
    // rotations.
    if (route == "getAuth/index") {
        return Json{{"success", true},
                    {"master_id", kMasterId},
                    {"image_h", kWideBanner + ".png"},
                    {"image_v", kTallBanner + ".png"},
                    {"banners", nextBannerSet(baseUrl)},
                    {"moreapps", moreGames(baseUrl)},
                    {"interstitials", nextInterstitial(baseUrl)},
                    {"banner_version", kBannerDesign},
                    {"banner_align", 0}};
    }
    if (route == "campaign/viewMoreapps") return moreGames(baseUrl);
    if (route == "campaign/view") return nextBannerSet(baseUrl);
    if (route == "sendData/interstitialImpression") {
        return Json{{"result", "ok"}, {"interstitials", nextInterstitial(baseUrl)}};
    }
    if (std::ranges::count(kPlainReports, route) > 0) return Json{{"result", "ok"}};
    return std::nullopt;
}

std::optional<ServerAnswer> SdkRoutes::answerFile(const std::string& path) const {
    // The path is only ever compared, so it cannot name a file of its own choosing.
    for (const std::string& banner : {kWideBanner, kTallBanner}) {
        if (path == kUploads + banner + ".png") {
            return picture(readSample(banner + ".svg"), PictureFormat::Png);
        }
    }
    for (const SampleGame& game : games_) {
        if (path == kUploads + iconId(game)) {
            return picture(fillSample("icon.svg", game), PictureFormat::Png);
        }
        // An address with an older date matches nothing and ends as a 404.
        if (path == creativePath(game)) {
            return picture(fillSample("creative.svg", game), PictureFormat::Jpeg);
        }
        if (path == storePath(game)) {
            return ServerAnswer{200, fillSample("store.html", game), "text/html; charset=utf-8"};
        }
    }
    return std::nullopt;
}

Json SdkRoutes::moreGames(const std::string& baseUrl) const {
    Json rows = Json::array();
    for (const SampleGame& game : games_) {
        // The row is built before it is appended, so rows.size() + 1 gives the first game priority
        // 1.
        rows.push_back({{"campaign_id", game.campaignId},
                        {"id_game", game.id},
                        {"title", game.title},
                        {"icon_url", baseUrl + kUploads + iconId(game)},
                        {"icon_last_update", game.updated},
                        {"market_url", baseUrl + storePath(game)},
                        {"featured", game.featured ? 1 : 0},
                        {"priority", rows.size() + 1}});
    }
    return gameList(rows);
}

Json SdkRoutes::nextBannerSet(const std::string& baseUrl) {
    // The atomic increment gives each request its own turn, even when threads ask at once. With
    // five games the first set is 0, 1, 2 and the second is 3, 4, 0. The list must not be empty,
    // since the remainder would divide by zero.
    const std::size_t first = bannerSetsServed_++ * kGamesPerBanner;
    Json tiles = Json::array();
    for (std::size_t i = first; i < first + kGamesPerBanner; ++i) {
        const SampleGame& game = games_[i % games_.size()];
        tiles.push_back({{"game_id", game.id},
                         {"icon", iconId(game)},
                         {"campaign_id", game.campaignId},
                         {"market_url", baseUrl + storePath(game)},
                         {"name", game.title}});
    }
    return gameList(tiles);
}

// Walks the list backwards and wraps: with five games the indexes run 4, 3, 2, 1, 0 and then 4
// again. Like the banners, it needs at least one game.
Json SdkRoutes::nextInterstitial(const std::string& baseUrl) {
    // From the end of the list, so that the first adverts do not repeat the first banners.
    const SampleGame& game = games_[games_.size() - 1 - interstitialsServed_++ % games_.size()];
    const Json creative{{"ratio", kStageRatio}, {"creative_url", baseUrl + creativePath(game)}};
    const Json entry{{"campaign_id", game.campaignId},
                     {"game_id", game.id},
                     {"interstitial_creative_id", game.creativeId},
                     {"market_url", baseUrl + storePath(game)},
                     {"creative_set", Json::array({creative})}};
    // The template is read anew for each answer. If it is missing, the exception reaches the
    // loopback server, which answers 500.
    return {{"games", Json::array({entry})},
            {"frame_template", Json::parse(readSample("frame_template.json"))}};
}

}  // namespace qf
