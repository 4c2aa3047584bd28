/*
 * Tests what the SDK exchanges with its server and when. One test, repeated for several consents,
 * goes through banner, panel and advert and compares the queries word for word. The others cover
 * the single start, the device record, refused storage, the waiting times between requests and
 * incomplete answers. They steer the SDK by replacing server answers, switching the network and
 * moving the clock, so the order of waits and calls in them matters. The last test does without
 * the fixture and uses the shell's own settings.
 */
#include "privacy/advert_consent.h"
#include "runtime/core/dispatch.h"
#include "runtime/core/strings.h"
#include "runtime/io/store.h"
#include "runtime/time/scheduler.h"
#include "sdk/sdk_log.h"
#include "sdk/sdk_test.h"

namespace qf {
namespace {

using namespace testing;

const std::string kAuth = "getAuth/index";
const std::string kList = "campaign/viewMoreapps";
const BannerPlacement kWide{"horizontal", {0, 0, 780, 300}, {20, 20, 742, 264}};

// The strings after purposes are the expected query values, already percent-encoded. In
// installedGames "null" stands for a list that may not be read, and an empty text for one that was
// read but holds nothing.
struct ConsentCase {
    const char* name;
    const char* consent;
    /// Overrules the purposes of the ad network's form, if given.
    const char* purposes;
    std::string install;
    std::string deviceId;
    std::string installedGames;
    std::string age;
};

class SdkRequests : public SdkTest, public WithParamInterface<ConsentCase> {};

TEST_P(SdkRequests, EveryRouteCarriesExactlyWhatTheConsentAllows) {
    const ConsentCase& with = GetParam();
    // The failing auth answer leaves the SDK without games, so that opening the panel makes it ask
    // the list route.
    answer(kAuth, nullptr);
    answer(kList, gameList(1));
    prepare(with.consent);
    // The "&" would split the query if it were not encoded; it must arrive as "id%261".
    AdvertConsent::instance().setTrackingId("id&1");
    if (with.purposes) AdvertConsent::instance().setPublisherLegitimateInterest(with.purposes);
    startSdk();
    // Six seconds reopen the auth gate for the second request further down, and are more than the
    // list route needs between requests.
    drive->wait(6000);
    VorKelt::showMoreGamesApp();
    // From here on auth succeeds, with two games, which is why the panel's impression names 101_1
    // and 102_2 and not the single game of the list route.
    answer(kAuth, authAnswer(2));
    VorKelt::hndNewWork();
    drive->waitTicks(1);

    VorKelt::show(kWide, *root);
    tapWhenReady("tile");
    VorKelt::showMoreGamesApp();
    drive->tap("stage.row1");
    VorKelt::hide();
    VorKelt::showInterstitialAds();
    tapWhenReady("stage.creative");
    drive->waitTicks(1);

    const std::string games = "installed_games=" + with.installedGames;
    const std::string age = "age=" + with.age;
    const std::string device = "device_id=" + with.deviceId;
    const std::string authEnd = "&udid=" + with.deviceId + "&instantiate=true&" + games + "&" + age;
    const std::string advertPairs =
        "id_campaign=109&master_id=77&interstitial_creative_id=c9&game_id=9&key=ownkey&" + device;
    // The second request says install=false whatever the consent, since the first has already
    // reported the install.
    EXPECT_THAT(sent(kAuth), ElementsAre("key=ownkey&install=" + with.install + authEnd,
                                         "key=ownkey&install=false" + authEnd));
    const std::map<std::string, std::string> once{
        {kList, "key=ownkey&" + games + "&" + age},
        {"campaign/view", "key=ownkey&" + games + "&" + age},
        {"sendData/impression", "id_campaign=101&master_id=77&" + device + "&game_id=1"},
        {"sendData/moreappsImpression", "id_campaigns=101_1,102_2&master_id=77&" + device},
        {"sendData/moreappsClick", "id_campaign=102&game_id=2&master_id=77&" + device},
        {"sendData/interstitialImpression", advertPairs + "&" + age + "&" + games},
        {"sendData/interstitialClick", advertPairs}};
    // ElementsAre with a single query also proves that the route was asked exactly once.
    for (const auto& [route, query] : once) EXPECT_THAT(sent(route), ElementsAre(query)) << route;
    // This click is a POST with its values in the body. Its address ends at the route, so sent
    // would not find it.
    const ServerRequest click = server.requests("sendData/click").at(0);
    EXPECT_EQ(
        click.method + " " + click.target + " " + click.body,
        "POST /index.php?r=sendData/click id_game=1&" + device + "&creative_id=101&master_id=77");

    EXPECT_THAT(events, ElementsAre("bannerClicked", "moreAppsClicked", "moreAppsDismissed",
                                    "interstitialDisplayed", "interstitialClicked",
                                    "interstitialDismissed"));
    EXPECT_THAT(openedLinks, ElementsAre(storeOf(1), storeOf(2), storeOf(9)));
    EXPECT_THAT(droppedFailures(), IsEmpty());
}

constexpr const char* kAgreedInEu = "str_country=str_EU; int_iba=1;";

// The digits of purposes are counted from the left. "0000001" grants only the seventh, so the
// tracking id is sent but no list of games. "0001" grants only the fourth, reading: the id is
// withheld and the list is empty, because the own key could not be saved.
INSTANTIATE_TEST_SUITE_P(
    , SdkRequests,
    Values(ConsentCase{"Adult", kAdult, nullptr, "true", "id%261", "ownkey", "PG"},
           ConsentCase{"Child", kChild, nullptr, "true", "null", "ownkey", "G"},
           ConsentCase{"ChildInEu", "str_country=str_EU; int_coppa=1;", nullptr, "false", "null",
                       "null", ""},
           ConsentCase{"AgreedInEu", kAgreedInEu, nullptr, "true", "id%261", "ownkey", ""},
           ConsentCase{"RefusedInEu", kRefusedInEu, nullptr, "false", "null", "null", ""},
           ConsentCase{"MeasuringOnly", kAgreedInEu, "0000001", "true", "id%261", "null", ""},
           ConsentCase{"SelectingOnly", kAgreedInEu, "0001", "true", "null", "", ""}),
    [](const auto& info) { return info.param.name; });

TEST_F(SdkTest, NothingHappensBeforeTheStartAndTheStartHappensOnce) {
    prepare();
    // prepare has initialised the SDK but not started it, so these calls must neither fail nor
    // send a request.
    VorKelt::hndNewWork();
    VorKelt::showMoreGamesApp();
    VorKelt::showInterstitialAds();
    VorKelt::show(kWide, *root);
    VorKelt::scanInstalledGames("", "a,b");
    EXPECT_FALSE(VorKelt::hide());
    drive->wait(500);
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_EQ(VorKelt::storageInstalledGames(), nullptr);
    EXPECT_EQ(VorKelt::STAGE(), root);
    EXPECT_EQ(SdkLog::testEventText(), "scanInstalledGames appKeys : a,b");

    startSdk();
    // Seven seconds are past the auth gate, so a second request is prevented by the earlier start
    // and not by the wait.
    drive->wait(7000);
    startSdk();
    EXPECT_THAT(sent(kAuth), SizeIs(1));
    EXPECT_EQ(std::ranges::count(log, "[VorKelt] \t\t+++INIT [v3.7]"), 1);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(SdkTest, TheDeviceRecordCountsOneInstallAndFollowsTheTrackingId) {
    // The three runs share the data folder. The first, without an id, registers the device; the
    // later ones find its record and just replace the id in it.
    for (const std::optional<std::string> id :
         {{}, std::optional("first"), std::optional("second")}) {
        prepare();
        AdvertConsent::instance().setTrackingId(id);
        startSdk();
        EXPECT_EQ(logged("Registered Device"), !id);
        EXPECT_THAT(sent(kAuth).back(), HasSubstr(id ? "install=false" : "install=true&udid=null"));
        EXPECT_EQ(Store(files().resolve(Place::Stores, "VorKelt_data.json")).text("UDID"), id);
    }
}

TEST_F(SdkTest, WithStorageRefusedOnlyTheAdvertsPictureIsWrittenAndNoCacheIsRead) {
    run(kRefusedInEu);
    drive->wait(3000);
    VorKelt::showMoreGamesApp();
    EXPECT_EQ(pixelAt(drive->pressPoint("stage.row2.ico")), colorOf(3));
    // Ends the shell before the disk is searched, so that anything written on the way out is found
    // too.
    drive.reset();
    EXPECT_THAT(filesWith("tarnwold"), IsEmpty());
    EXPECT_THAT(filesWith("VorKelt"), IsEmpty());
    EXPECT_THAT(filesWith("documents"), IsEmpty());
    EXPECT_THAT(
        filesWith("vorkelt"),
        ElementsAre(StartsWith("storage/vorkelt/interstitialAds/images/http@##127$0$0$1@")));

    // With the documents out of reach, the caches lie where a refusing run would look for them.
    prepare();
    // Refusing the documents makes the caches fall back to the application storage, the one place
    // a refusing run writes to.
    files().mayWrite = [](const auto& path) { return !contains(path.string(), "documents"); };
    startSdk();
    drive->wait(3000);
    // Without these files the check below would pass for lack of a cache, so the test stops here
    // if they are missing.
    ASSERT_THAT(filesWith("storage/tarnwold"),
                IsSupersetOf({EndsWith("data.jst"), EndsWith("ico.ibm")}));
    // With auth failing, a panel or an advert could come only from the cache. The single child
    // left on the stage shows that neither appeared.
    answer(kAuth, nullptr);
    run(kRefusedInEu);
    VorKelt::showMoreGamesApp();
    VorKelt::showInterstitialAds();
    drive->wait(500);
    EXPECT_THAT(stage().children(), SizeIs(1));
}

TEST_F(SdkTest, TheAuthGateReopensAfterSixSecondsUnlessTheAnswerCameLater) {
    const auto requestsAfterANetworkChange = [&] {
        // Losing and regaining the network makes the SDK try auth again, which sends a request
        // only if the gate is open.
        drive->setNetwork(false);
        drive->setNetwork(true);
        drive->waitTicks(1);
        return sent(kAuth).size();
    };
    run();
    drive->wait(5700);
    EXPECT_EQ(requestsAfterANetworkChange(), 1);
    drive->wait(300);

    // The clock alone moves on, so this answer arrives after the wait has ended.
    VorKelt::hndNewWork();
    scheduler().advanceTo(scheduler().now() + 6500);
    drive->wait(20'000);
    EXPECT_EQ(sent(kAuth).size(), 2);
    // Twenty seconds after the late answer the gate is still shut, so this call adds nothing to
    // the two requests.
    VorKelt::hndNewWork();
    drive->waitTicks(1);
    EXPECT_EQ(sent(kAuth).size(), 2);
}

TEST_F(SdkTest, TheNetworkComingBackBringsTheGames) {
    runOffline();
    // The offline attempt has closed the gate too, so its six seconds must pass before the
    // returning network can bring a request.
    drive->wait(6000);
    drive->setNetwork(true);
    drive->waitTicks(1);
    VorKelt::showMoreGamesApp();
    EXPECT_TRUE(drive->canTap("stage.row2"));
}

TEST_F(SdkTest, TheListIsAskedForAtMostEveryOneAndAHalfSecondsAndNeverAfterAnAnswer) {
    const auto requestsAfter = [&](double ms) {
        drive->wait(ms);
        VorKelt::showMoreGamesApp();
        drive->waitTicks(1);
        return sent(kList).size();
    };
    answer(kAuth, nullptr);
    answer(kList, nullptr);
    run();
    // The interval also runs from the start: nothing is sent after 1300 ms, the first request goes
    // out after 1500. The next try comes 1300 ms later and is too early, the one 300 ms after that
    // succeeds.
    EXPECT_EQ(requestsAfter(1300), 0);
    EXPECT_EQ(requestsAfter(200), 1);
    EXPECT_EQ(requestsAfter(1300), 1);
    // An empty object is of no use as a list but counts as an answer. Its failure is recorded
    // once, and even five seconds later the route is not asked again.
    answer(kList, "{}");
    EXPECT_EQ(requestsAfter(300), 2);
    EXPECT_EQ(requestsAfter(5000), 2);
    EXPECT_THAT(droppedFailures(), ElementsAre(HasSubstr("VorKelt.getMoreApps: {}")));
    EXPECT_THAT(sent("sendData/moreappsImpression"), IsEmpty());
}

TEST_F(SdkTest, AnUnusableAuthAnswerEndsAtTheStepThatLacksSomething) {
    struct Case {
        const char* lacking;
        bool banner;
        bool panel;
        bool advert;
    };
    // The answer is worked through in the order of these cases. A missing part stops its own step
    // and those after it, while earlier steps keep their effect: without "moreapps" there is a
    // banner but neither panel nor advert.
    for (const Case& each : {Case{"success", false, false, false},
                             {"banners", false, false, false},
                             {"moreapps", true, false, false},
                             {"interstitials", true, true, false}}) {
        SCOPED_TRACE(each.lacking);
        Json broken = authAnswer();
        broken.erase(each.lacking);
        answer(kAuth, broken);
        run();
        VorKelt::show(kWide, *root);
        VorKelt::showMoreGamesApp();
        VorKelt::showInterstitialAds();
        drive->wait(200);
        EXPECT_EQ(drive->find("banner") != nullptr, each.banner);
        EXPECT_EQ(drive->find("stage.moreGames") != nullptr, each.panel);
        EXPECT_EQ(drive->find("stage.houseAdvert") != nullptr, each.advert);
        EXPECT_EQ(logged("Cant't load the VorKelt API."), !broken.contains("success"));
    }
}

TEST_F(SdkTest, ATotalAboveTheGamesUsesThoseThereAndOnlyStoreAddressesAreOpened) {
    Json hostile = authAnswer(2);
    hostile["banners"]["total"] = hostile["moreapps"]["total"] = 50;
    hostile["moreapps"]["games"][1]["market_url"] = "file:///etc/passwd";
    answer(kAuth, hostile);
    run();
    VorKelt::show(kWide, *root);
    // One step left of the first banner wraps round to the last. That is game 3, so the banners
    // present are counted and not the claimed 50.
    tapWhenReady("btnLeft");
    EXPECT_EQ(pixelAt(drive->pressPoint("tile")), colorOf(3));
    VorKelt::showMoreGamesApp();
    // The second row has the file address, so the tap must open nothing.
    drive->tap("stage.row1");
    EXPECT_FALSE(drive->canTap("stage.row2"));
    EXPECT_THAT(openedLinks, IsEmpty());
    EXPECT_THAT(droppedFailures(), IsEmpty());
}

// Built on ShellTest, so neither the prepared answers nor the test key are in play; the key comes
// from the settings.
TEST_F(ShellTest, TheSampleServerFeedsTheBannerThePanelAndTheAdvert) {
    boot();
    VorKelt::init(*root, setting("game_key"));
    VorKelt::initByEvent();
    drive->waitTicks(1);
    VorKelt::show(kWide, *root);
    tapWhenReady("tile");
    VorKelt::showInterstitialAds();
    tapWhenReady("stage.creative");
    VorKelt::showMoreGamesApp();
    tapWhenReady("stage.row0.ico.icon");
    EXPECT_THAT(openedLinks, AllOf(SizeIs(3), Each(HasSubstr("/store/"))));
    EXPECT_THAT(droppedFailures(), IsEmpty());
}

}  // namespace
}  // namespace qf
