/*
 * Fetches the routes, pictures and store pages of a sample server over HTTP and follows the links
 * in its JSON answers as a game would. fetch() turns the asynchronous client into a blocking call,
 * and ask(), picture() and upload() build on it. The rotation of banner sets and creatives is
 * state inside the server, so the order and number of requests within a test decide what comes
 * back. The last test works with LoopbackServer objects directly to check how ports are taken and
 * released.
 */
#include <set>

#include "runtime/io/http.h"
#include "runtime/io/json.h"
#include "support/game_test.h"
#include "support/test_server.h"

namespace qf {
namespace {

using testing::HasSubstr;
using testing::Not;

class SdkRoutesTest : public RuntimeTest, public Tracked {
protected:
    /// Posts when there is a form.
    HttpResult fetch(const std::string& url, const Fields& form = {}) {
        // The callback writes to this local by reference, so the function has to wait until it has
        // run before returning.
        std::optional<HttpResult> result;
        const Http::Done keep{this, [&](const HttpResult& answer) { result = answer; }};
        form.empty() ? http().get(url, keep) : http().postForm(url, form, keep);
        waitUntil([&] { return result.has_value(); });
        return *result;
    }

    // The route is pasted into the query as it is, so it can carry further parameters, as in
    // "getAuth/index&key=abc".
    Json ask(const std::string& route, const Fields& form = {}) {
        return Json::parse(fetch(server.url() + "index.php?r=" + route, form).body);
    }

    Image picture(const std::string& url) { return Image::decode(fetch(url).body).value(); }
    Image upload(const std::string& id) { return picture(server.url() + "images/uploads/" + id); }

    TestServer server;
};

TEST_F(SdkRoutesTest, TheAuthAnswerLeadsToEveryPictureAndStorePage) {
    const Json auth = ask("getAuth/index&key=abc&install=true");
    EXPECT_EQ(auth.at("success"), true);
    EXPECT_EQ(auth.at("banner_version"), 2);
    EXPECT_EQ(upload(auth.at("image_h")).width(), 780);
    EXPECT_EQ(upload(auth.at("image_v")).height(), 780);
    EXPECT_FALSE(upload(auth.at("banners").at("games").at(0).at("icon")).empty());

    const Json list = ask("campaign/viewMoreapps&key=abc");
    EXPECT_EQ(list, auth.at("moreapps"));
    EXPECT_EQ(list.at("total"), 12);
    std::set<std::string> icons;
    for (const Json& game : list.at("games")) {
        // The set holds encoded pictures, not addresses, so a size of 12 means that all the icons
        // look different.
        icons.insert(picture(game.at("icon_url")).encodePng());
        const std::string page = fetch(game.at("market_url")).body;
        EXPECT_THAT(page, HasSubstr(game.at("title").get<std::string>()));
        EXPECT_THAT(page, HasSubstr("sample"));
        // A double brace left in the page would be a placeholder that was not filled in.
        EXPECT_THAT(page, Not(HasSubstr("{{")));
    }
    EXPECT_EQ(icons.size(), 12);
}

TEST_F(SdkRoutesTest, BannerSetsGoRoundAllGamesOnEachServerByItself) {
    std::vector<Json> sets;
    std::set<int> games;
    for (int i = 0; i < 4; ++i) {
        // The reference is good only until the next emplace_back, which may move the elements, so
        // it stays inside this round.
        const Json& set = sets.emplace_back(ask("campaign/view&key=abc"));
        EXPECT_EQ(set.at("total"), 3);
        for (const Json& game : set.at("games")) games.insert(game.at("game_id").get<int>());
    }
    EXPECT_EQ(games.size(), 12);
    // Four sets of 3 cover the 12 games, so the fifth request starts over with the first set.
    EXPECT_EQ(ask("campaign/view"), sets[0]);

    // A new SampleServer begins with the first set again, although the old one had already moved
    // on to the second.
    server.answerWith(SampleServer());
    EXPECT_EQ(ask("campaign/view"), sets[0]);
}

TEST_F(SdkRoutesTest, EachImpressionBringsAnotherCreativeThatTheStageShowsUndistorted) {
    std::set<int> games;
    for (int i = 0; i < 12; ++i) {
        const Json answer = ask("sendData/interstitialImpression&key=abc");
        EXPECT_EQ(answer.at("result"), "ok");
        const Json& frame = answer.at("interstitials").at("frame_template");
        const Json& game = answer.at("interstitials").at("games").at(0);
        games.insert(game.at("game_id").get<int>());

        // The creative is inset by 2 in a design of 1280 by 960, which is squeezed to the stage.
        const double width = 12.8 * frame.at("fill_width").get<double>() - 4;
        // The fill values are percentages, so 50 gives 6.4 * 100 - 4 = 636 across and 480 - 4 =
        // 476 in design height, which is then scaled to the stage. The 4 is the inset of 2 on both
        // sides.
        const double height =
            (9.6 * frame.at("fill_height").get<double>() - 4) * kStageHeight / 960;
        const Image creative = picture(game.at("creative_set").at(0).at("creative_url"));
        // The factor 1.0 keeps the division from dropping its fraction. The tolerance leaves room
        // for pictures measured in whole pixels.
        EXPECT_NEAR(1.0 * creative.width() / creative.height(), width / height, 0.005);
    }
    EXPECT_EQ(games.size(), 12);
}

TEST_F(SdkRoutesTest, TakesReportsAndServesNothingElse) {
    for (const std::string report :
         {"impression", "interstitialClick", "moreappsClick", "moreappsImpression"}) {
        EXPECT_EQ(ask("sendData/" + report + "&master_id=1").at("result"), "ok") << report;
    }
    EXPECT_EQ(ask("sendData/click", {{"id_game", "101"}}).at("result"), "ok");

    // Decoded, the last target climbs two folders out of images/uploads. It has to fail like the
    // unknown report, the unknown store page and the plain file name.
    for (const char* target : {"index.php?r=sendData/other", "store/nobody", "games.json",
                               "images/uploads/..%2F..%2Fsettings.conf"}) {
        EXPECT_FALSE(fetch(server.url() + target).ok) << target;
    }
}

TEST_F(SdkRoutesTest, APreferredPortIsNeverSharedButIsFreeAgainAtOnce) {
    auto first = std::make_unique<LoopbackServer>(SampleServer());
    const std::string url = first->baseUrl();
    // The last colon stands before the port, and stoi stops at the slash that ends the address.
    const int port = std::stoi(url.substr(url.rfind(':') + 1));
    EXPECT_NE(LoopbackServer(SampleServer(), port).baseUrl(), url);

    // A closed connection lingers on the port for a minute.
    EXPECT_TRUE(fetch(url + "store/slowpip").ok);
    // The first server has to be gone before its port is asked for again; while it was running,
    // the same request led to another address.
    first.reset();
    EXPECT_EQ(LoopbackServer(SampleServer(), port).baseUrl(), url);
}

}  // namespace
}  // namespace qf
