/*
 * Runs full-screen adverts from the server's answer to the closed stage, then tests the ratio
 * choice and the picture loader by themselves. runWith() patches the layout before the start,
 * show() asks for an advert and waits until it has settled, and a tap on the creative or a close
 * button ends it. An advert's impression report brings the data for the next one, and data and
 * pictures are also kept on disk for starts without a network. The loader tests count ticks and
 * server requests to pin down sharing, retries and recovery.
 */
#include "runtime/core/dispatch.h"
#include "runtime/text/text_field.h"
#include "sdk/interstitial/pic_loader.h"
#include "sdk/interstitial/screen_ratio.h"
#include "sdk/sdk_test.h"

namespace qf {
namespace {

using namespace testing;

constexpr Point kMiddle{640, 384};

/// The picture cache is JPEG, which shifts a colour slightly.
MATCHER_P(IsAbout, color, "") {
    // Compares the three 8-bit channels one by one. The casts to int let the difference go below
    // zero, where unsigned values would wrap. With a tolerance of 3, 0x04080d also matches
    // 0x070b10.
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<int>(arg >> shift & 255) -
                        static_cast<int>(color >> shift & 255)) <= 3;
    });
}

class Advert : public SdkTest {
protected:
    // The patch overlays single keys of the template and leaves the others, but arrays are
    // replaced whole, and a patch that is not an object takes the place of the whole template.
    void runWith(const Json& layoutChanges) {
        Json auth = authAnswer();
        auth["interstitials"]["frame_template"].merge_patch(layoutChanges);
        answer("getAuth/index", auth);
        run();
    }
    void show() {
        VorKelt::showInterstitialAds();
        drive->wait(1500);
    }
    bool isUp() const { return drive->find("stage.houseAdvert") != nullptr; }
    // Only the size is rounded; the position stays exact, so a fractional x has to be checked with
    // a tolerance.
    Rect areaOf(std::string_view path) const {
        const DisplayObject& object = drive->get(path);
        return {object.x(), object.y(), std::round(object.width()), std::round(object.height())};
    }
};

TEST_F(Advert, CoversTheGameUntilItIsClosedAndGivesTheStageBackAsItWas) {
    run();
    // An object that was invisible before the advert must still be so afterwards, which would fail
    // if closing simply made everything visible.
    auto& hidden = stage().add<Sprite>("hidden");
    hidden.setVisible(false);
    VorKelt::showInterstitialAds();
    drive->wait(90);
    EXPECT_TRUE(root->visible());
    drive->wait(20);
    EXPECT_FALSE(root->visible());
    drive->waitTicks(5);
    // At this moment the game is hidden already, while the advert still waits far below the stage.
    EXPECT_EQ(drive->get("stage.houseAdvert").y(), 5000) << "the tint comes first";
    drive->wait(1500);
    EXPECT_EQ(pixelAt(kMiddle), colorOf(9));
    EXPECT_THAT(pixelAt({5, 5}), IsAbout(0x04080du));
    // With earlier changes cleared, the check below proves that neither the Back key nor a second
    // request alters an advert that is up.
    stage().takeChange();
    application().pressKey(Key::Back);
    show();
    EXPECT_FALSE(stage().takeChange());

    drive->tap("stage.close");
    drive->waitTicks(5);
    VorKelt::showInterstitialAds();
    // The advert is leaving upwards when the next one is requested. That request has to be
    // dropped: the events below list a single advert.
    EXPECT_LT(drive->get("stage.houseAdvert").y(), -500);
    waitUntil([&] { return !isUp(); }, 1500);
    // Gives an advert that was wrongly kept for later the time to appear.
    drive->wait(500);
    EXPECT_THAT(events, ElementsAre("interstitialDisplayed", "interstitialDismissed"));
    EXPECT_THAT(stage().children(), SizeIs(2));
    EXPECT_EQ(pixelAt(kMiddle), kBackdrop);
    EXPECT_FALSE(hidden.visible());
    EXPECT_THAT(openedLinks, IsEmpty());
}

TEST_F(Advert, TheNextAdvertWaitsUntilThisOneHasGone) {
    // This answer comes with the impression of advert 9, so advert 5 can only be the next one.
    answer("sendData/interstitialImpression", {{"result", "ok"}, {"interstitials", advert(5)}});
    run();
    show();
    EXPECT_EQ(pixelAt(kMiddle), colorOf(9));
    drive->tap("stage.creative");
    EXPECT_FALSE(isUp());

    // From here on impressions bring an advert without games. It is rejected, so the good advert 5
    // stays in use for both rounds.
    answer("sendData/interstitialImpression",
           {{"result", "ok"}, {"interstitials", {{"games", Json::array()}}}});
    for (int time = 0; time < 2; ++time) {
        show();
        EXPECT_EQ(pixelAt(kMiddle), colorOf(5));
        drive->tap("stage.creative");
    }
    EXPECT_THAT(openedLinks, ElementsAre(storeOf(9), storeOf(5), storeOf(5)));
    EXPECT_TRUE(logged("got corrupted data"));
}

TEST_F(Advert, IsLaidOutFromItsTemplate) {
    const Json glow{{"type", "glow"}, {"blurX", 9}};
    // A height of -1 keeps the picture's own height, xi and yi are percentages of the frame, and x
    // and y are added to them. The video is of an unknown type and has to be left out without
    // harming the elements around it. The text size arrives as a string and still counts as a
    // number.
    const Json elements{{{"type", "bmp"},
                         {"bmd", "ads_default"},
                         {"width", 90},
                         {"height", -1},
                         {"xi", 50},
                         {"yi", 0},
                         {"y", -7}},
                        {{"type", "video"}},
                        {{"type", "txt"},
                         {"text", "Hello"},
                         {"size", "40"},
                         {"color", 255},
                         {"width", 300},
                         {"xi", 0},
                         {"yi", 50},
                         {"alpha", 0.5},
                         {"filtersArr", {glow, {{"type", "blur"}}, {{"type", "shadow"}}}}}};
    runWith({{"fill_width", 60.1},
             {"x_align", "right"},
             {"x_offset", -12},
             {"y_align", "middle"},
             {"y_offset", 100},
             {"btn_close_scale", 50},
             {"btn_close_y", 10},
             {"additional_elements", elements}});
    show();
    const Rect frame = areaOf("stage.houseAdvert.frame");
    // The frame is 60.1 percent of 1280 wide, 769.28, so its right alignment starts at the
    // remaining 39.9 percent, moved left by 12.
    EXPECT_NEAR(frame.x, 1280 * 0.399 - 12, 1e-6);
    EXPECT_EQ(frame, (Rect{frame.x, 100, 769, 480}));
    EXPECT_EQ(areaOf("stage.creative.picture"), frame.grown(-2));
    // The button is centred on the frame's right edge, 10 percent of 480 below its top: 100 + 48 =
    // 148. At a scale of 50 its picture of 88 by 112 becomes 44 by 56.
    EXPECT_EQ(areaOf("stage.close.picture"), (Rect{frame.right() - 22, 148 - 28, 44, 56}));

    const auto& added = drive->get<Sprite>("stage.elements").children();
    ASSERT_THAT(added, SizeIs(2));
    // The picture starts half the frame's width in, 769 / 2 = 384.5, and at y 100 + 0 - 7 = 93.
    EXPECT_THAT((std::array{added[0]->x(), added[0]->y(), added[0]->width(), added[0]->height()}),
                Pointwise(DoubleNear(1e-6), {frame.x + 384.5, 93.0, 90.0, 640.0}));
    const auto& text = dynamic_cast<TextField&>(*added[1]);
    EXPECT_EQ(text.text(), "Hello");
    EXPECT_EQ(text.format(), (TextFormat{.size = 40, .color = 255}));
    EXPECT_THAT((std::array{text.y(), text.width(), text.alpha()}),
                ElementsAre(340, DoubleNear(300, 1e-6), 0.5));
    // Values that the template does not give come from the defaults of each filter type. The blur
    // entry yields no filter, which leaves two of the three.
    EXPECT_THAT(text.filters(), ElementsAre(Filter{.color = 0xff0000, .blurX = 9, .strength = 2},
                                            Filter{.blurX = 4, .blurY = 4, .distance = 4}));

    // The press goes through the frame and the element that lie over the creative.
    drive->tap(Point{frame.x + 400, 300});
    // The tap is 400 from the frame's left edge, within the picture element that spans 384.5 to
    // 474.5.
    EXPECT_THAT(openedLinks, ElementsAre(storeOf(9)));
}

TEST_F(Advert, CanAlwaysBeClosed) {
    const Json noLayout = nullptr;
    // Each layout spoils the normal close button in its own way: no template, no picture for it, a
    // place far outside, a size below one pixel (1 percent of 88 is 0.88), or numbers near the
    // limit of a double. The spare button has to be there in all of them.
    for (const Json& layout : std::vector<Json>{noLayout,
                                                {{"pic_btn_close", {pictureUrl(0, "missing")}}},
                                                {{"pic_btn_close", Json::array()}},
                                                {{"btn_close_x", 400}},
                                                {{"btn_close_scale", 1}},
                                                {{"btn_close_scale", 1e308}},
                                                {{"bg_alpha", 1e300}, {"y_offset", -1e300}}}) {
        SCOPED_TRACE(jsonText(layout));
        // Removes stored data and pictures, so no round can profit from those of the round before.
        std::filesystem::remove_all(dataDir / "documents");
        runWith(layout);
        show();
        drive->tap("stage.spareClose");
        waitUntil([&] { return root->visible(); }, 1500);
    }
    runWith(Json::object());
    show();
    // With a usable template the spare button must not be offered beside the normal one.
    EXPECT_FALSE(drive->canTap("stage.spareClose"));
}

TEST_F(Advert, ShowsFromTheCacheWithoutANetworkAndItsFrameStaysTransparent) {
    runWith({{"pic_frame", {pictureUrl(0xff0000, "hollow")}}});
    const std::string pictures = "documents/vorkelt/interstitialAds/images/";
    // Returns the first two bytes of a stored file, which tell its format: FF D8 opens a JPEG, 89
    // followed by P a PNG.
    const auto startOf = [&](std::string_view name) {
        return File(dataDir / filesWith(name).at(0)).read()->substr(0, 2);
    };
    EXPECT_THAT(filesWith("vorkelt"), ElementsAre(StartsWith(pictures), StartsWith(pictures)));
    EXPECT_EQ(startOf("-ad$png"), "\xff\xd8");
    // JPEG has no transparency, so the frame, through which the creative must remain visible, has
    // to be stored as PNG.
    EXPECT_EQ(startOf("hollow$png"), "\x89P");
    const File data = files().resolve(Place::Documents, "tarnwold/interstitialAds/data.jst");
    EXPECT_EQ(parseJson(*data.readText())->at("games"), advert(9).at("games"));

    runOffline();
    show();
    EXPECT_THAT(pixelAt(kMiddle), IsAbout(colorOf(9)));
    // The frame's colour is compared exactly because PNG keeps it unchanged, unlike the creative's
    // above.
    EXPECT_EQ(pixelAt({326, 384}), 0xff0000);

    // JSON that breaks off has to count as no advert at all: nothing is shown and no event is
    // raised.
    data.writeText("{\"games\":");
    runOffline();
    show();
    EXPECT_FALSE(isUp());
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Advert, DataTooLongToStoreStillShows) {
    runWith({{"padding", std::string(70'000, 'x')}});
    show();
    EXPECT_EQ(pixelAt(kMiddle), colorOf(9));
    // The advert is shown from the answer in memory, and no partial file may be left for a later
    // start.
    EXPECT_THAT(filesWith("data.jst"), IsEmpty());
}

TEST(ScreenRatio, ChoosesThePictureDrawnForTheNearestScreen) {
    // The default picture changes between 123 and 124.
    EXPECT_EQ(ScreenRatio(123).defaultPicture("frame"), "frame_default_150");
    EXPECT_EQ(ScreenRatio(124).defaultPicture("close"), "close_default_177");

    const ScreenRatio wide = ScreenRatio::calcRatio(1920, 1080);
    const auto creativeAmong = [&](std::initializer_list<int> ratios) {
        Json sets;
        // The address is the ratio itself, so the result names the entry that won. It comes back
        // as text although a number went in.
        for (const int ratio : ratios) sets.push_back({{"ratio", ratio}, {"creative_url", ratio}});
        return wide.nearestCreative(sets);
    };
    EXPECT_EQ(creativeAmong({100, 132, 133, 134, 177}), "133");
    // The choices fit a screen ratio of 133, from which 120 and 146 are both 13 away; on such a
    // tie the later entry wins. When every entry is 1000 or more away, as in the last case, the
    // first one is taken.
    EXPECT_EQ(creativeAmong({146, 120}), "120");
    EXPECT_EQ(creativeAmong({120, 146}), "146");
    EXPECT_EQ(creativeAmong({3000, 1133}), "3000");

    const Json urls{"a150.png", "a177.png", "abcd.png"};
    EXPECT_EQ(wide.findNearestRatioJpg(urls), "a150.png");
    EXPECT_EQ(ScreenRatio(166).findNearestRatioJpg(urls), "a177.png");
    // A name without a readable number is treated as if it were 0, which is 60 away from this
    // screen, while 150 is 90 away.
    EXPECT_EQ(ScreenRatio(60).findNearestRatioJpg(urls), "abcd.png");
}

class AdvertPictures : public SdkTest {
protected:
    // Launches without running the SDK, so the requests counted in these tests are the loader's
    // own.
    AdvertPictures() { launch(); }

    Bitmap first;
    Bitmap second;
};

TEST_F(AdvertPictures, OneDownloadServesAllWhoWaitAndTheLastRequestForAnObjectWins) {
    PicLoader loader(Place::ApplicationStorage);
    Bitmap third;
    Bitmap fourth;
    loader.replaceBmd(first, 10, 20, pictureUrl(0x111111));
    loader.replaceBmd(second, -1, 30, pictureUrl(0x111111));
    loader.replaceBmd(third, 5, 5, pictureUrl(0x111111));
    // The second request for the same object replaces the first, even though the earlier download
    // is still under way. The built-in picture keeps its own width of 88.
    loader.replaceBmd(third, -1, -1, "close_default_177");
    loader.replaceBmd(fourth, 5, 5, pictureUrl(0x222222));
    loader.replaceBmd(fourth, 6, 6, pictureUrl(0x333333));
    drive->waitTicks(3);
    EXPECT_THAT(server.requests("111111"), SizeIs(1));
    EXPECT_THAT((std::array{first.width(), first.height(), second.width(), second.height(),
                            third.width(), fourth.width()}),
                Pointwise(DoubleNear(1e-9), {10, 20, 80, 30, 88, 6}));
    EXPECT_EQ(fourth.image().pixel(0, 0), 0x333333);
}

TEST_F(AdvertPictures, AFailingDownloadIsTriedFiveTimesAtGrowingGaps) {
    PicLoader loader(Place::ApplicationStorage);
    const std::string url = pictureUrl(0, "missing");
    loader.replaceBmd(first, 1, 1, url);
    std::vector<int> ticksOfTries;
    for (int tick = 1; tick <= 1300; ++tick) {
        // The address is given up after five tries. A new request at tick 700 is still too early
        // to start a download, while the one at 1280 does.
        if (tick == 700 || tick == 1280) loader.replaceBmd(second, 1, 1, url);
        drive->waitTicks(1);
        if (server.requests().size() > ticksOfTries.size()) ticksOfTries.push_back(tick);
    }
    // The gaps grow by 60 ticks each time: 60, 120, 180 and 240.
    EXPECT_THAT(ticksOfTries, ElementsAre(1, 61, 181, 361, 601, 1280));
}

TEST_F(AdvertPictures, ADamagedFileIsFetchedAgainAndNoNameLeadsToAnotherFile) {
    const std::string url = pictureUrl(0x111111);
    const File cached = files().resolve(
        Place::Documents, "vorkelt/interstitialAds/images/" + PicLoader::convertUrl2File(url));
    // Starts like a JPEG but cannot be decoded, so the loader has to notice the damage and
    // download the picture again.
    cached.write("\xff\xd8 damaged");
    const File secret = files().resolve(Place::Documents, "secret");
    // A valid picture, so if one of the names below led to it, the second bitmap would not stay
    // empty. Three folders up from the images folder is exactly where it lies.
    secret.write(Image(4, 4, 0).encodePng());

    PicLoader loader(Place::Documents);
    loader.replaceBmd(first, -1, -1, url);
    for (const std::string& name : {std::string("../../../secret"), secret.nativePath().string(),
                                    "file://" + secret.nativePath().string()}) {
        loader.replaceBmd(second, -1, -1, name);
        drive->waitTicks(3);
        EXPECT_TRUE(second.image().empty()) << name;
    }
    EXPECT_EQ(first.image().pixel(0, 0), 0x111111);
    // The new download has to replace the damaged file as well, not just fill the bitmap.
    EXPECT_TRUE(Image::decode(*cached.read()));
}

}  // namespace
}  // namespace qf
