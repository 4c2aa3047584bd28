/*
 * Tests the more-games panel from the served list to the rows on stage, the cached files and the
 * requests. The fixture puts a game list into the auth answer, starts the SDK and shows the panel.
 * Later runs share the data folder, so an offline run shows what an earlier one cached. The date
 * comparison and the scroll window are tested on their own, without a shell.
 */
#include "runtime/core/dispatch.h"
#include "runtime/core/strings.h"
#include "runtime/io/store.h"
#include "runtime/text/text_field.h"
#include "sdk/more_games/game_info.h"
#include "sdk/more_games/list_window.h"
#include "sdk/sdk_test.h"

namespace qf {
namespace {

using namespace testing;

class MoreGames : public SdkTest {
protected:
    void serve(const Json& list) {
        Json auth = authAnswer();
        auth["moreapps"] = list;
        answer("getAuth/index", auth);
    }
    void open(int games) {
        serve(gameList(games));
        run();
        VorKelt::showMoreGamesApp();
    }
    /// Has the SDK fetch this list in the same run.
    void update(const Json& list) {
        // The auth gate stays shut for six seconds after a request; without this wait hndNewWork
        // would ask for nothing. The list must be in place before that call.
        drive->wait(6000);
        serve(list);
        VorKelt::hndNewWork();
        drive->waitTicks(1);
    }

    static File cached(const std::string& name) {
        return files().resolve(Place::Documents, "tarnwold/moreApps/" + name);
    }
    /// The titles that are at least partly in sight, from the top.
    std::vector<std::string> titles() const {
        // Rows are reused while scrolling, so their order as children need not match the screen.
        // Keying by global y sorts them from top to bottom.
        std::map<double, std::string> byY;
        for (const auto& row : drive->get<Sprite>("stage.cont").children()) {
            const double y = row->localToGlobal({}).y;
            if (!row->visible() || y <= 0 || y >= kStageHeight) continue;
            byY[y] = row->asSprite()->child<TextField>("txtTitle").text();
        }
        std::vector<std::string> shown;
        for (const auto& [y, title] : byY) shown.push_back(title);
        return shown;
    }
    double listY() const { return drive->get("stage.cont").y(); }
    bool isUp() const { return drive->find("stage.moreGames") != nullptr; }
};

TEST_F(MoreGames, IconsComeOneAfterAnotherAndAnOfflineStartShowsThemFromTheCache) {
    open(3);
    EXPECT_TRUE(drive->canTap("stage.row0.loadingCircle"));
    // The first 15 ticks bring no request and each further 15 bring one, so the third icon has
    // been asked for by tick 60.
    for (const size_t icons : {0, 1, 2, 3}) {
        drive->waitTicks(15);
        EXPECT_THAT(server.requests("-icon"), SizeIs(icons));
    }
    EXPECT_EQ(cached("list_ownkey.jsn").readText(), "101_1,102_2,103_3");
    EXPECT_THAT(cached("102/2/ico.ibm").read(), Optional(StartsWith("\x89PNG")));
    // The cached record is game 2 as served, plus the loading state of its icon. campaign_id was
    // served as a string and is stored as the number 102.
    Json info = gameList(2)["games"][1];
    info.update({{"campaign_id", 102},
                 {"icon_bmp", nullptr},
                 {"icon_loaded", true},
                 {"icon_load_try", 1},
                 {"icon_load_timer", 30}});
    EXPECT_EQ(parseJson(*cached("102/2/info.jsn").readText()), info);

    runOffline();
    VorKelt::showMoreGamesApp();
    EXPECT_THAT(titles(), ElementsAre("Game 1", "Game 2", "Game 3"));
    EXPECT_EQ(pixelAt(drive->pressPoint("stage.row1.ico")), colorOf(2));
    EXPECT_TRUE(logged("moreappsImpression&id_campaigns=&master_id=0"));
    // Clearing the pending change first lets the later check prove that a panel at rest redraws
    // nothing.
    stage().takeChange();
    drive->wait(500);
    EXPECT_FALSE(stage().takeChange());
}

TEST_F(MoreGames, AMergeTakesNewGamesNewerIconsAndBadgesButKeepsTheOrder) {
    open(4);
    Json list = gameList(5);
    Json& games = list["games"];
    for (Json& game : games) game["title"] = "Renamed " + jsonText(game["id_game"]);
    games[1]["icon_last_update"] = "2026-01-10";
    games[2]["featured"] = "1";
    // The right side is copied before it replaces the array it reads from. As all the games were
    // renamed, a title shows whether its record was taken: 2 has a newer icon date, 3 a badge and
    // 5 is new, while 1 has no such change and 4 is missing from this list.
    games = {games[4], games[2], games[1], games[0]};
    update(list);
    EXPECT_THAT(titles(), ElementsAre("Game 1", "Renamed 2", "Renamed 3", "Game 4", "Renamed 5"));
    EXPECT_TRUE(drive->canTap("stage.row2.featured"));
    EXPECT_FALSE(drive->canTap("stage.row1.featured"));
    drive->wait(6000);
    EXPECT_THAT(server.requests("-icon"), SizeIs(4 + 3));

    // A new start follows the served order and drops game 4, yet game 1 keeps the title from its
    // cached record.
    run();
    VorKelt::showMoreGamesApp();
    EXPECT_THAT(titles(), ElementsAre("Renamed 5", "Renamed 3", "Renamed 2", "Game 1"));
    // This marker would be overwritten if a merge without news saved the list again.
    cached("list_ownkey.jsn").writeText("untouched");
    update(list);
    drive->wait(3000);
    EXPECT_EQ(cached("list_ownkey.jsn").readText(), "untouched");
    EXPECT_THAT(server.requests("-icon"), SizeIs(4 + 3));

    update(gameList(0));
    VorKelt::showMoreGamesApp();
    EXPECT_FALSE(isUp());
    EXPECT_THAT(events, ElementsAre("moreAppsDismissed"));
}

TEST(IconDates, AreComparedDigitByDigitFromTheLeft) {
    // The first argument is the candidate. "10" loses to "9" because 1 is below 9 at the first
    // place; after an equal beginning the longer text is newer. A different separator makes
    // nothing newer.
    EXPECT_FALSE(isNewVersion("10", "9"));
    EXPECT_TRUE(isNewVersion("12", "1"));
    EXPECT_FALSE(isNewVersion("1", "12"));
    EXPECT_FALSE(isNewVersion("2026/01", "2026-01"));
}

TEST_F(MoreGames, DamagedFilesAreLeftOutAndFetchedAgain) {
    open(3);
    drive->wait(3000);
    cached("101/1/info.jsn").writeText("[");
    cached("102/2/ico.ibm").write("\x89PNG damaged");
    cached("x/y/info.jsn").writeText(jsonText(gameList(1)["games"][0]));
    // Besides the three real entries there are a repeat, a record that belongs to another folder,
    // a path that climbs out, an empty entry and one without an underscore. Game 1 is left out for
    // its unreadable record; game 2 stays despite its damaged icon.
    cached("list_ownkey.jsn").writeText("101_1,102_2,103_3,103_3,x_y,../moreApps/103_3,,7");
    runOffline();
    VorKelt::showMoreGamesApp();
    EXPECT_THAT(titles(), ElementsAre("Game 2", "Game 3"));

    run();
    drive->wait(3000);
    runOffline();
    VorKelt::showMoreGamesApp();
    EXPECT_THAT(titles(), ElementsAre("Game 1", "Game 2", "Game 3"));
    EXPECT_EQ(pixelAt(drive->pressPoint("stage.row1.ico")), colorOf(2));
}

TEST_F(MoreGames, BackAndMenuCloseThePanelBeforeTheGameHearsThem) {
    open(3);
    int heardByGame = 0;
    application().addEventListener(KeyEvent::KEY_DOWN, {this, [&] { ++heardByGame; }});
    for (const Key key : {Key::Back, Key::Menu}) {
        VorKelt::showMoreGamesApp();
        application().pressKey(Key::Search);
        EXPECT_TRUE(isUp());
        // Search may have reached the game, so counting restarts here. The panel uses up the first
        // press of the key, and the second goes to the game.
        heardByGame = 0;
        application().pressKey(key);
        EXPECT_FALSE(isUp());
        EXPECT_EQ(heardByGame, 0);
        application().pressKey(key);
        EXPECT_EQ(heardByGame, 1);
    }
    EXPECT_FALSE(application().hasExited());
    EXPECT_THAT(events, ElementsAre("moreAppsDismissed", "moreAppsDismissed"));
}

TEST_F(MoreGames, ComesBackInSightAfterBeingClosedBeneathTheAdvert) {
    open(3);
    VorKelt::showInterstitialAds();
    drive->wait(200);
    application().pressKey(Key::Back);
    tapWhenReady("stage.houseAdvert.close");
    waitUntil([this] { return !drive->find("stage.houseAdvert"); });

    VorKelt::showMoreGamesApp();
    EXPECT_TRUE(drive->canTap("stage.moreGames.btnClose"));
}

TEST_F(MoreGames, OnlyATapOpensAGameAndAFlickGlidesOn) {
    open(30);
    stage().pressPointer(drive->pressPoint("stage.row1"));
    stage().releasePointer(drive->pressPoint("stage.row2"));

    stage().pressPointer({400, 480});
    // The last two moves of 20 points each give the list the speed that carries it about 80 points
    // on after the release.
    for (const double y : {478, 458, 438}) {
        stage().movePointer({400, y});
        drive->waitTicks(1);
    }
    const double released = listY();
    stage().releasePointer({400, 438});
    EXPECT_THAT(openedLinks, IsEmpty());
    drive->wait(2000);
    EXPECT_NEAR(listY(), released - 80, 10);

    drive->tap("stage.row3.btnInstall");
    EXPECT_THAT(openedLinks, ElementsAre(storeOf(4)));
    EXPECT_TRUE(isUp());
}

TEST_F(MoreGames, TheArrowsScrollThroughEveryGameWithElevenRows) {
    open(25);
    EXPECT_FALSE(drive->canTap("stage.btnUp"));
    const auto hold = [&](std::string_view arrow) {
        stage().pressPointer(drive->pressPoint(arrow));
        waitUntil([&] {
            const std::vector<std::string> shown = titles();
            // Cutting off the five characters of "Game " leaves the number. With 4 on top and
            // seven rows in sight the last must be "Game 10", so a wrongly recycled row is
            // noticed.
            const int first = toInt32(textToNumber(shown.front().substr(5)));
            EXPECT_GE(shown.size(), 6);
            EXPECT_EQ(shown.back(), "Game " + std::to_string(first + shown.size() - 1));
            return !drive->canTap(arrow);
        });
        stage().releasePointer(stage().pointer());
        drive->wait(2000);
    };
    hold("stage.btnDown");
    EXPECT_EQ(titles().back(), "Game 25");
    EXPECT_THAT(drive->get<Sprite>("stage.cont").children(), SizeIs(11));

    // The panel keeps its place, and follows the language that the game has chosen meanwhile.
    drive->tap("stage.btnClose");
    openStore("localization").setText("loc", "DE");
    openStore("localization").remove("locIcon");
    VorKelt::showMoreGamesApp();
    EXPECT_THAT(drive->get<TextField>("stage.mcHead.txt").text(), HasSubstr("SPIELE"));
    // Without any scrolling this tap meets game 25, so the panel has reopened at the end of the
    // list.
    drive->tap(Point{400, 720});
    EXPECT_THAT(openedLinks, ElementsAre(storeOf(25)));

    hold("stage.btnUp");
    EXPECT_EQ(titles().front(), "Game 1");
}

TEST(ListWindow, AShortListMovesOnlyAsFarAsItsLastRow) {
    for (const auto& [count, reach] : {std::pair{1, 0}, {6, 0}, {7, 53}, {8, 181}, {11, 565}}) {
        ListWindow window;
        // A hundred steps of 30 exceed the longest way, 565, so the window ends at its limit. Rows
        // are 128 apart: seven games allow 53, eight 53 + 128 = 181.
        for (int step = 0; step < 100; ++step) window.scroll(30, count);
        EXPECT_EQ(ListWindow::kTopY - window.y(), reach) << count;
        EXPECT_EQ(window.hasMoreAbove(count), count > 8);
        EXPECT_FALSE(window.hasMoreBelow(count));
    }
}

TEST(ListWindow, RecyclesTwoRowsAtATimeAndSpringsBackAtTheEnds) {
    ListWindow window;
    const auto dragUntil = [&](int step, auto arrived) {
        // Returns the position before the step that met the condition.
        for (int before = window.y();; before = window.y()) {
            window.scroll(step, 12);
            if (arrived(before)) return before;
        }
    };
    EXPECT_EQ(dragUntil(1, [&](int) { return window.glbTop() == 2; }), -128);
    // The list can be pulled 75 past its end at -309 before it springs back. At the top it is
    // again 75, from 459 to 384.
    EXPECT_EQ(dragUntil(1, [&](int before) { return window.y() > before; }), -384);
    window.scroll(1000, 12);
    EXPECT_EQ(window.y(), -309);
    EXPECT_EQ(dragUntil(-1, [&](int) { return window.glbTop() == 0; }), 203);
    EXPECT_EQ(dragUntil(-1, [&](int before) { return window.y() < before; }), 459);
    EXPECT_EQ(window.y(), 384);
}

}  // namespace
}  // namespace qf
