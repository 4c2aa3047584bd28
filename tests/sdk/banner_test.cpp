/*
 * Shows banners on a driven stage and checks what is drawn, where it stands and which reports
 * reach the server. Answers are set before run(), show() then asks for a banner, and time is moved
 * on until it is built. Each show uses a set that is already waiting and fetches the one for the
 * next show, so a changed campaign/view answer becomes visible one show late. Two designs are
 * covered, the carousel and the one with up to three icons, and the slot that puts a banner on the
 * stage as a display object.
 */
#include "runtime/core/dispatch.h"
#include "runtime/text/text_field.h"
#include "sdk/banner/banner_slot.h"
#include "sdk/sdk_test.h"

namespace qf {
namespace {

using namespace testing;

const std::string kImpression = "sendData/impression";
// The second rectangle is relative to the first: the content of this banner starts at x 100 + 20
// and y 50 + 20.
const BannerPlacement kWide{"horizontal", {100, 50, 780, 300}, {20, 20, 742, 264}};
const BannerPlacement kTall{"vertical", {100, 0, 300, 760}, {18, 28, 145, 700}, 100};

class BannerTest : public SdkTest {
protected:
    // The changes replace whole top-level entries of the auth answer, and they have to be in place
    // before run() asks for it.
    void runWith(const Json& changes) {
        Json auth = authAnswer();
        auth.update(changes);
        answer("getAuth/index", auth);
        run();
    }
    // The banner is built with a delay, which the first test places between 90 and 110, so the
    // wait belongs to every show.
    void show(const BannerPlacement& placement = kWide) {
        VorKelt::show(placement, *root);
        drive->wait(100);
    }
    std::string title() const { return drive->get<TextField>("bannerMc.txt").text(); }
    void expectArea(std::string_view path, const Rect& expected) const {
        const DisplayObject& object = drive->get(path);
        // Mapped through the stage matrix, so expected values are in stage coordinates whatever
        // the parents' positions and scales.
        const Rect area = object.stageMatrix().map(object.bounds());
        EXPECT_THAT((std::array{area.x, area.y, area.width, area.height}),
                    Pointwise(DoubleNear(0.01),
                              std::array{expected.x, expected.y, expected.width, expected.height}))
            << path;
    }
};

TEST_F(BannerTest, EachShowBuildsTheSetFetchedBeforeIt) {
    run();
    VorKelt::show(kWide, *root);
    drive->wait(90);
    EXPECT_EQ(drive->find("banner"), nullptr);
    drive->wait(20);
    EXPECT_EQ(title(), "GAME 1");

    VorKelt::showMoreGamesApp();
    // The set starting with GAME 4 was fetched during the first show, so the null answer only
    // reaches the next fetch and leaves the third show without a banner.
    answer("campaign/view", nullptr);
    show();
    EXPECT_EQ(title(), "GAME 4");
    EXPECT_THAT(events, ElementsAre("moreAppsDismissed"));

    answer("campaign/view", bannerSet(7, 3));
    show();
    EXPECT_EQ(drive->find("banner"), nullptr);

    // A newer set replaces the waiting one together with its icons.
    drive->wait(6000);
    VorKelt::hndNewWork();
    show();
    // The set starting with GAME 7 was waiting since the third show. Both the title and the colour
    // have to come from the newer one.
    EXPECT_EQ(title(), "GAME 1");
    EXPECT_EQ(pixelAt(drive->pressPoint("tile")), colorOf(1));
}

TEST_F(BannerTest, TheCarouselGoesRoundAndReportsEachGameOncePerBuild) {
    runWith({{"banners", bannerSet(1, 5)}});
    show();
    drive->wait(100);
    // One step takes 151 ticks at most, and after game 5 the carousel goes on with game 1.
    for (const int game : {2, 3, 4, 5, 1, 2}) {
        drive->waitTicks(151);
        EXPECT_EQ(title(), "GAME " + std::to_string(game));
        EXPECT_EQ(drive->canTap("tile"), game <= 3);
    }
    // Games 1 and 2 were seen twice, yet each of the five games is reported once. The next build
    // adds a report for its own first game.
    EXPECT_THAT(sent(kImpression), SizeIs(5));

    show();
    EXPECT_THAT(sent(kImpression), SizeIs(6));
    EXPECT_THAT(sent(kImpression).back(), EndsWith("game_id=4"));
}

TEST_F(BannerTest, TheClockRestsAfterAnArrowAndInTheBackground) {
    run();
    show();
    drive->wait(3000);
    drive->tap("btnLeft");
    EXPECT_EQ(title(), "GAME 3");
    // The arrow restarts the pause. Counted from the tap, the focused time is 6800 + 100 + 300 =
    // 7200 when the next game is in place; the 3000 in the background do not count.
    drive->wait(6800);
    EXPECT_EQ(title(), "GAME 3");

    application().setFocused(false);
    drive->wait(3000);
    EXPECT_EQ(title(), "GAME 3");
    // Clears the changes made so far, so the check below sees only those after the focus returns.
    stage().takeChange();
    application().setFocused(true);
    drive->wait(100);
    EXPECT_FALSE(stage().takeChange()) << "the banner's animations must come to rest";
    drive->wait(300);
    EXPECT_EQ(title(), "GAME 1");
    drive->tap("btnRight");
    EXPECT_EQ(title(), "GAME 2");
}

TEST_F(BannerTest, TheCarouselStandsWhereTheServerAlignsIt) {
    // The carousel is 290 by 240 before scaling. In the wide banner the factor is 1.15 * 264 / 240
    // = 1.265, which makes it about 367 wide.
    const double scale = 1.15 * 264 / 240;
    // Maps each alignment to the carousel's centre x in the wide banner and its top y in the tall
    // one. For 1 these are 780 less half the scaled width, and 760 - 120 = 640.
    const std::map<int, Point> wideXAndTallY{
        {-1, {145 * scale, 0}}, {0, {390, 380 - 60}}, {1, {780 - 145 * scale, 760 - 120}}};
    for (const auto& [align, at] : wideXAndTallY) {
        SCOPED_TRACE(align);
        runWith({{"banner_align", align}});
        show(kWide);
        expectArea("bannerMc", {100 + at.x - 145 * scale, 50, 290 * scale, 240 * scale});
        // The carousel leaves room beside it, where the banner still takes the presses.
        for (const double x : {125.0, 855.0}) {
            EXPECT_TRUE(drive->get<Sprite>("banner").contains(*stage().hitTest({x, 150}).target))
                << x;
        }
        show(kTall);
        expectArea("bannerMc", {250 - 72.5, at.y, 145, 120});
    }
}

TEST_F(BannerTest, DesignOneSetsUpToThreeIconsAtEqualGapsOnTheServersBackground) {
    answer("campaign/view", bannerSet(7, 2));
    runWith({{"banner_version", 1}, {"banners", bannerSet(1, 4)}});
    show(kWide);
    // Four gaps of 1.25 take 5 from the container's width of 742, which leaves 737 for three
    // icons.
    const double side = 737.0 / 3;
    expectArea("tile0", {121.25, 70 + (264 - side) / 2, side, side});
    expectArea("tile2", {121.25 + 2 * (side + 1.25), 70 + (264 - side) / 2, side, side});
    expectArea("background", kWide.area);
    // This point lies inside the area but outside the container, so no icon can cover it.
    EXPECT_EQ(pixelAt({105, 55}), 0xffee00);
    EXPECT_THAT(
        sent(kImpression),
        ElementsAre(StartsWith("id_campaigns=101_1,102_2,103_3,104_4&master_id=77&device_id=")));
    EXPECT_TRUE(logged("[VorKelt] Impression: done"));

    show(kTall);
    // The gaps are reckoned for three icons even when the set has two: (700 - 3 * 100) / 4 = 100,
    // so the second icon starts at 300.
    expectArea("tile1", {118 + 22.5, 28 + 300, 100, 100});
    EXPECT_EQ(drive->find("tile2"), nullptr);
    EXPECT_EQ(pixelAt({105, 55}), 0x00eeff);
    drive->tap("tile1");
    EXPECT_THAT(openedLinks, ElementsAre(storeOf(8)));

    show({"diagonal", kWide.area, kWide.container});
    EXPECT_EQ(drive->find("banner"), nullptr);
    EXPECT_THAT(droppedFailures(), ElementsAre(HasSubstr("You need enter a valid type")));
    // The show with the unknown type failed but still fetched a set.
    EXPECT_THAT(sent("campaign/view"), SizeIs(3));
}

TEST_F(BannerTest, ASlotShowsABannerOfItsPlacedSizeWhileItIsOnTheStage) {
    runWith({{"banner_version", 1}});
    const auto slot = std::make_shared<Vorkelt>(300, 780);
    slot->setScale(0.5);
    root->addChild(slot);
    drive->wait(100);
    expectArea("background", {0, 0, 150, 390});
    // Everything is halved by the slot's scale: icons of 242 become 121, and the gap of 4 above
    // the first one becomes 2.
    expectArea("tile0", {9 + 5.5, 14 + 2, 121, 121});

    slot->removeFromParent();
    EXPECT_EQ(slot->findChild("banner"), nullptr);

    // A slot that is gone before its banner is built leaves the set for the next one.
    root->add<Vorkelt>("brief", 780, 300).removeFromParent();
    drive->wait(100);
    // The one report is from the first slot; the brief one left before it built anything.
    EXPECT_THAT(sent(kImpression), SizeIs(1));
    EXPECT_THAT(droppedFailures(), IsEmpty());
}

}  // namespace
}  // namespace qf
