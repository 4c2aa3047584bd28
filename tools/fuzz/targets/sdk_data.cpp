/*
 * Runs the SDK against a loopback server and stored files whose contents follow from the input:
 * sound documents with some damage, or the input itself. The Dealer makes these choices from one
 * generator seeded with the input, so the order of its calls matters. The answers are dealt before
 * the server starts, and the consent is settled before the files are written and the SDK begins.
 * Then come the banner, the panel and two rounds of the advert, and last a look at the dropped
 * failures.
 */
#include "fuzz_target.h"
#include "idle_host.h"
#include "json_damage.h"
#include "privacy/boot_up.h"
#include "runtime/core/dispatch.h"
#include "runtime/core/strings.h"
#include "runtime/io/files.h"
#include "sample_server/loopback_server.h"
#include "sdk/banner/banner_slot.h"
#include "sdk/interstitial/pic_loader.h"
#include "sdk/vor_kelt.h"

namespace qf {
namespace {

// "@" stands for the server's address, so no mutation can name another host.
constexpr const char* kBanners = R"({"total":3,"games":[
    {"game_id":1,"campaign_id":"11","icon":"a","market_url":"market://1","name":"One"},
    {"game_id":2,"campaign_id":"12","icon":"b","market_url":"market://2","name":"Two"},
    {"game_id":3,"campaign_id":"13","icon":"c","market_url":"market://3","name":"Three"}]})";
constexpr const char* kRow = R"({"campaign_id":11,"id_game":1,"title":"One","icon_url":"@icon",
    "icon_last_update":"2026-01-02","market_url":"market://1","featured":1,"icon_loaded":true})";
// The "@creative" here must agree with the address that dealFiles turns into a file name, or the
// stored picture would belong to another address.
constexpr const char* kAdvert =
    R"({"games":[{"campaign_id":11,"game_id":1,"market_url":"market://1",
    "interstitial_creative_id":5,"creative_set":[{"ratio":125,"creative_url":"@creative"}]}],
  "frame_template":{"fill_width":75,"fill_height":75,"x_offset":0,"y_offset":0,"x_align":"center",
    "y_align":"bottom","bg_color":255,"bg_alpha":70,"pic_frame":"default","btn_close_x":99,
    "pic_btn_close":["@close150.png"],"btn_close_y":2,"btn_close_scale":100,"additional_elements":[
      {"type":"bmp","bmd":"ads_default","width":90,"height":-1,"xi":5,"yi":5,"x":1,"rotation":20,
       "scaleY":0.1,"filtersArr":[{"type":"shadow","distance":4,"angle":9,"blurX":4,"quality":2}]},
      {"type":"txt","text":"Play","size":30,"font":"serif","width":200,"height":50,"scaleX":1,
       "xi":50,"yi":50,"alpha":1,"filtersArr":[{"type":"glow","strength":2,"inner":true}]}]}})";
// A key joins a campaign_id and an id_game: 11_1 is the row in kRow, stored under moreApps/11/1.
// dealFiles writes no folder for 12_2, so the list also names a game without files.
constexpr const char* kKeys = "11_1,12_2";

// Two copies of one row, told apart by id_game 1 and 2, while both keep campaign_id 11.
Json gameList() {
    Json games(2, Json::parse(kRow));
    games[1]["id_game"] = 2;
    return {{"total", 2}, {"games", games}};
}

Json authAnswer(int design) {
    return {{"success", true},         {"master_id", 7},
            {"image_h", "h"},          {"image_v", "v"},
            {"banner_align", 1},       {"banners", Json::parse(kBanners)},
            {"moreapps", gameList()},  {"interstitials", Json::parse(kAdvert)},
            {"banner_version", design}};
}

// Splitting "@icon" at the sign gives an empty piece and "icon", and joining them with the address
// between gives the address followed by "icon". Text without the sign stays as it is.
std::string withAddress(const std::string& text, const std::string& baseUrl) {
    return join(split(text, '@'), baseUrl);
}

/// Decides from the input alone what each answer and file holds: the input itself, or else a sound
/// document with some damage.
class Dealer {
public:
    // The whole input goes into the seed, so a change in one byte can alter all the choices, not
    // just the document that holds it.
    explicit Dealer(const std::string& input) : input_(input) {
        std::seed_seq seed(input.begin(), input.end());
        random_.seed(seed);
    }

    // The count must not be 0, since it divides the random number.
    bool oneIn(unsigned count) { return random_() % count == 0; }
    std::string bytes(const std::string& sound) { return oneIn(5) ? input_ : sound; }
    // The damage is drawn before bytes decides whether to use the input instead, so it takes its
    // random numbers even when its result is thrown away.
    std::string json(const Json& sound) { return bytes(jsonText(damaged(sound, random_))); }
    std::string picture() { return bytes(Image(64, 64, 0xff8800).encodePng()); }

private:
    std::string input_;
    std::mt19937 random_;
};

// Everything is dealt here, before the first request. The handler owns copies of the routes and
// the picture and draws no random numbers, so its answers depend neither on the order of requests
// nor on the lifetime of this function's locals.
LoopbackServer::Handler dealAnswers(Dealer& deal) {
    const std::map<std::string, std::string> routes{
        {"getAuth/index", deal.json(authAnswer(deal.oneIn(2) ? 1 : 2))},
        {"campaign/viewMoreapps", deal.json(gameList())},
        {"campaign/view", deal.json(Json::parse(kBanners))},
        {"sendData/interstitialImpression",
         deal.json({{"result", "ok"}, {"interstitials", Json::parse(kAdvert)}})}};
    return [routes, picture = deal.picture()](const ServerRequest& request) -> ServerAnswer {
        // This answer is the same for all inputs, because feedTheSdk requires a settled consent
        // before it goes on.
        if (request.path == "/consent.php") return {200, "onStart:'int_agree=1; goto=game;'"};
        // Icon and creative addresses carry no "r", so they end here and get the picture, or the
        // input in its place.
        if (!request.values.contains("r")) return {200, picture};
        const auto found = routes.find(request.values.at("r"));
        // An unknown route still gets status 200, with an empty body.
        return {200, found == routes.end() ? "" : withAddress(found->second, request.baseUrl)};
    };
}

void dealFiles(Dealer& deal, const std::string& baseUrl) {
    const auto file = [](const std::string& path) {
        return files().resolve(Place::Documents, path);
    };
    const auto writeText = [&](const std::string& path, const std::string& text) {
        file("tarnwold/" + path).writeText(withAddress(text, baseUrl));
    };
    writeText("interstitialAds/data.jst", deal.json(Json::parse(kAdvert)));
    writeText("moreApps/list_key.jsn", deal.bytes(kKeys));
    writeText("moreApps/11/1/info.jsn", deal.json(Json::parse(kRow)));
    writeText("installedList/installedGames.str", deal.bytes(kKeys));
    file("tarnwold/moreApps/11/1/ico.ibm").write(deal.picture());
    // The name comes from the same address that "@creative" becomes in kAdvert, so the advert's
    // picture can be found on disk.
    file(std::string(PicLoader::DIRECTORY) + "/" + PicLoader::convertUrl2File(baseUrl + "creative"))
        .write(deal.picture());
}

void look(Driver& drive) {
    drive.screenshot(160, 96);
}

void useBannerAndPanel(Driver& drive, Sprite& root) {
    root.add<Vorkelt>("wide", 780, 300);
    drive.wait(100);
    // Damaged answers may leave the banner without some of these parts, so a missing one is passed
    // over rather than counted as a finding.
    for (const char* path : {"btnLeft", "tile", "tile0"}) {
        if (drive.canTap(path)) drive.tap(path);
    }
    root.add<Vorkelt>("tall", 250, 420);
    drive.wait(1600);
    VorKelt::showMoreGamesApp();
    drive.waitTicks(1);
    drive.tap(Point{400, 150});
    look(drive);
    application().pressKey(Key::Back);
}

void comeBackFromTheAdvert(Driver& drive, const Sprite& root) {
    VorKelt::showInterstitialAds();
    drive.wait(1200);
    // An advert need not appear, for instance with the network off or its data damaged. The check
    // at the end holds either way.
    if (drive.find("stage.houseAdvert")) {
        look(drive);
        drive.tap(drive.canTap("stage.spareClose") ? "stage.spareClose" : "stage.close");
        drive.wait(1200);
    }
    // One child on the stage means that nothing but the root is left, so an advert that stays
    // behind fails here.
    require(root.visible() && stage().children().size() == 1, "the game comes back");
}

void feedTheSdk(Sandbox& sandbox, const std::string& input) {
    Dealer deal(input);
    const LoopbackServer server(dealAnswers(deal));
    IdleHost host;
    // Both addresses lead to the loopback server, which therefore has to be running before the
    // launch.
    Driver& drive = sandbox.launch(
        {"--set", "consent_url=" + server.baseUrl(), "--set", "sdk_url=" + server.baseUrl()});
    auto& root = stage().add<MovieClip>("root");
    root.addChild(BootUp::init(host).shared_from_this());
    drive.waitTicks(5);
    require(BootUp::instance().isInit(), "the consent is settled");

    dealFiles(deal, server.baseUrl());
    // The network may go off in one case of four, but not before the consent, which is answered by
    // the server.
    drive.setNetwork(!deal.oneIn(4));
    VorKelt::init(root, "key");
    VorKelt::initByEvent();
    useBannerAndPanel(drive, root);
    comeBackFromTheAdvert(drive, root);
    comeBackFromTheAdvert(drive, root);
    // Damaged input may make the SDK give up a step, but a failure whose text lacks "VorKelt" came
    // from elsewhere and is a finding.
    for (const std::string& failure : droppedFailures()) {
        require(contains(failure, "VorKelt"), "only the SDK's own refusals end a step: " + failure);
    }
    // This launch happens while the host and the server still exist, as they are destroyed when
    // the function returns.
    sandbox.launch();
}

FuzzTarget sdkData() {
    return {
        {jsonText(authAnswer(2)), kAdvert, kRow, kKeys, Image(32, 32, 0x88ff).encodePng()},
        split(R"({ } [ ] : , " _ ../ null true \u0000 \ud83d "games": "total": "default")", ' '),
        feedTheSdk};
}

const FuzzRegistration kRegistration("sdk_data", sdkData);

}  // namespace
}  // namespace qf
