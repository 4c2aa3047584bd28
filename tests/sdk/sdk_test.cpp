/*
 * Builds the runs and the server answers that the SDK tests share. A run boots the shell against
 * the test server, initialises the SDK and records its events, and starting it is a separate step
 * so that a test can change consent, plugins or network in between. The server looks up API
 * answers by route and draws pictures from their names, so that a single pixel on the screen tells
 * which game's picture is shown.
 */
#include "sdk/sdk_test.h"

#include "runtime/core/strings.h"
#include "runtime/display/shape.h"
#include "runtime/display/svg_picture.h"

namespace qf {
namespace {

/// A name is a colour and then anything; "hollow" in it leaves the middle transparent.
ServerAnswer pictureNamed(const std::string& name) {
    // For "204060-icon.png" the first six characters give the colour #204060. A shorter name
    // cannot hold a colour and gets a 404, like one that contains "missing".
    if (name.size() < 6 || contains(name, "missing")) return {404};
    const std::string color = "'#" + name.substr(0, 6) + "'";
    const std::string paint =
        contains(name, "hollow") ? "fill='none' stroke-width='4' stroke=" + color : "fill=" + color;
    return {200, *svgToPicture("<svg xmlns='http://www.w3.org/2000/svg' width='80' height='80'>"
                               "<rect width='80' height='80' " +
                                   paint + "/></svg>",
                               PictureFormat::Png)};
}

std::string pictureId(Rgb color) {
    return svgColor(color).substr(1);
}

}  // namespace

// The auth answer brings banners for games 1 to 3 and this route those for 4 to 6, so the source
// of a banner can be told from its picture.
SdkTest::SdkTest() {
    answer("getAuth/index", authAnswer());
    answer("campaign/view", bannerSet(4, 3));
}

void SdkTest::prepare(std::string_view consent, std::string device) {
    boot(consent, {"--device", std::move(device), "--set", "sdk_url=" + server.url()});
    root->add<Fill>("backdrop", kStageRect, kBackdrop, 1.0);
    VorKelt::init(*root, kKey);
    // A test may run several times; clearing here leaves the events of the latest run alone.
    events.clear();
    for (const auto type : {VorKelt::MOREAPPS_CLICKED, VorKelt::MOREAPPS_DISMISSED,
                            VorKelt::BANNER_CLICKED, VorKelt::INTERSTITIAL_CLICKED,
                            VorKelt::INTERSTITIAL_DISPLAYED, VorKelt::INTERSTITIAL_DISMISSED}) {
        VorKelt::DISPACHER().addEventListener(
            type, {this, [this](const Event& event) { events.push_back(event.type); }});
    }
}

void SdkTest::startSdk() {
    VorKelt::initByEvent();
    drive->waitTicks(3);
}

void SdkTest::run(std::string_view consent) {
    prepare(consent);
    startSdk();
}

void SdkTest::runOffline() {
    prepare();
    // The boot still has a network, but the first auth request already finds none.
    drive->setNetwork(false);
    startSdk();
}

void SdkTest::answer(const std::string& route, const Json& body) {
    // A string is sent as it stands, which lets a test serve malformed text. Other values are
    // serialised, so a null becomes the text "null" that the handler turns into status 500.
    answers_[route] = body.is_string() ? body.get<std::string>() : jsonText(body);
    // The handler holds a copy of the answers, so it has to be installed anew after a change.
    server.answerWith([answers = answers_](const ServerRequest& request) {
        // Requests without a route are for pictures. Routes without a prepared answer, such as the
        // statistics, get a plain "done".
        if (!request.values.contains("r")) return pictureNamed(split(request.path, '/').back());
        const auto found = answers.find(request.values.at("r"));
        if (found == answers.end()) return ServerAnswer{200, "done"};
        return ServerAnswer{found->second == "null" ? 500 : 200, found->second};
    });
}

std::vector<std::string> SdkTest::sent(const std::string& route) const {
    // The closing "&" keeps "campaign/view" from matching "campaign/viewMoreapps". A route without
    // further parameters in its address is not found this way.
    const std::string start = "/index.php?r=" + route + "&";
    std::vector<std::string> queries;
    for (const ServerRequest& request : server.requests(start)) {
        queries.push_back(request.target.substr(start.size()));
    }
    return queries;
}

std::string SdkTest::pictureUrl(Rgb color, std::string_view ending) const {
    return server.url() + "pictures/" + pictureId(color) + std::string(ending) + ".png";
}

Json SdkTest::authAnswer(int games) const {
    return {{"success", true},
            {"master_id", 77},
            {"image_h", "ffee00"},
            {"image_v", "00eeff"},
            {"banners", bannerSet(1, 3)},
            {"moreapps", gameList(games)},
            {"interstitials", advert(9)}};
}

Json SdkTest::bannerSet(int first, int count) const {
    Json games = Json::array();
    for (int n = first; n < first + count; ++n) {
        // Here the game id is a string and the campaign id a number; gameList has it the other way
        // round, so the SDK has to accept both forms.
        games.push_back({{"game_id", std::to_string(n)},
                         {"campaign_id", 100 + n},
                         {"icon", pictureId(colorOf(n))},
                         {"market_url", storeOf(n)},
                         {"name", "Game " + std::to_string(n)}});
    }
    return {{"total", count}, {"games", games}};
}

Json SdkTest::gameList(int count) const {
    Json games = Json::array();
    for (int n = 1; n <= count; ++n) {
        games.push_back({{"campaign_id", std::to_string(100 + n)},
                         {"id_game", n},
                         {"title", "Game " + std::to_string(n)},
                         {"icon_url", pictureUrl(colorOf(n), "-icon")},
                         {"icon_last_update", "2026-01-09"},
                         {"market_url", storeOf(n)},
                         {"featured", 0},
                         {"priority", 5}});
    }
    return {{"total", count}, {"games", games}};
}

Json SdkTest::advert(int game) const {
    const Json creative{{"ratio", "125"}, {"creative_url", pictureUrl(colorOf(game), "-ad")}};
    // The ids follow from the game: 9 gives campaign 109 and creative "c9", which the tests expect
    // in the statistics.
    const Json entry{{"campaign_id", 100 + game},
                     {"game_id", game},
                     {"interstitial_creative_id", "c" + std::to_string(game)},
                     {"market_url", storeOf(game)},
                     {"creative_set", Json::array({creative})}};
    const Json layout{{"fill_width", 50}, {"fill_height", 50},      {"x_offset", 0},
                      {"y_offset", 0},    {"x_align", "center"},    {"y_align", "center"},
                      {"bg_color", 0},    {"bg_alpha", 100},        {"btn_close_x", 100},
                      {"btn_close_y", 0}, {"pic_frame", "default"}, {"pic_btn_close", "default"}};
    return {{"games", Json::array({entry})}, {"frame_template", layout}};
}

Rgb SdkTest::pixelAt(Point point) const {
    return drive->screenshot().pixel(toInt32(point.x), toInt32(point.y));
}

std::vector<std::string> SdkTest::filesWith(std::string_view text) const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir)) {
        // The path is taken relative to the data folder, so the name of the folder itself cannot
        // match. Folders count only through the files in them.
        const std::string path = entry.path().lexically_relative(dataDir).string();
        if (entry.is_regular_file() && contains(path, text)) found.push_back(path);
    }
    // Directory iteration has no fixed order, and the tests compare whole lists.
    std::ranges::sort(found);
    return found;
}

}  // namespace qf
