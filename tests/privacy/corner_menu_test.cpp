/*
 * Checks the small menu that addConfigBtn() hangs on a clip: the screen corner it moves to, the
 * buttons it offers, and what becomes of it when there are several hosts or its host changes
 * frame. The shell is booted before each test, since the menu depends on the settled consent.
 */
#include "privacy/ctrl_eu.h"
#include "support/shell_test.h"

namespace qf {
namespace {

class CornerMenu : public ShellTest {
protected:
    CornerMenu() { boot(); }

    MovieClip& hostAt(Point place) {
        // The clip gets two frames so that a test can move it to another one.
        auto& clip = root->add<MovieClip>("", 2);
        clip.setPosition(place.x, place.y);
        BootUp::instance().addConfigBtn(clip);
        return clip;
    }
};

TEST_F(CornerMenu, MovesIntoTheCornerOfItsHostsQuarter) {
    struct Case {
        Point host;
        int frame;
        Point corner;
    };
    // The corners lie 12 inside a screen of 1280 by 768. The last host, at x 640.5 near the
    // middle, gets the top left corner despite its y of 700.
    for (const Case& c : std::vector<Case>{{{100, 100}, 1, {12, 12}},
                                           {{700, 300}, 3, {1268, 12}},
                                           {{700, 400}, 5, {1268, 756}},
                                           {{100, 700}, 7, {12, 756}},
                                           {{640.5, 700}, 1, {12, 12}}}) {
        for (const int withConsent : {0, 1}) {
            CtrlEU::INS().btnMainConsent()->setScaleX(withConsent);
            MovieClip& clip = hostAt(c.host);
            const auto& menu = clip.child<MovieClip>("btnConfigMc.corner.menu");
            // Each corner has a pair of frames, the second of them with the consent button: 3
            // without it at the top right, 4 with it.
            EXPECT_EQ(menu.currentFrame(), c.frame + withConsent);
            EXPECT_NEAR(menu.localToGlobal({}).x, c.corner.x, 1e-6);
            EXPECT_NEAR(menu.localToGlobal({}).y, c.corner.y, 1e-6);
            EXPECT_TRUE(drive->canTap("btnMainPrivacy"));
            EXPECT_EQ(drive->canTap("btnMainConsent"), withConsent == 1);
            clip.removeFromParent();
        }
    }
}

TEST_F(CornerMenu, TheNewestMenuHasTheButtonsAndLeavesWhenItsHostChangesFrame) {
    MovieClip& older = hostAt({100, 100});
    MovieClip& newer = hostAt({1200, 100});
    // The buttons are looked up by name on the whole stage, so this shows that they moved over to
    // the newer menu.
    EXPECT_TRUE(newer.contains(drive->get("btnMainPrivacy")));
    newer.nextFrame();
    // The change of frame is noticed on the following tick, and just the menu of that host goes.
    drive->waitTicks(1);
    EXPECT_FALSE(newer.findChild("btnConfigMc"));
    EXPECT_TRUE(older.findChild("btnConfigMc"));

    hostAt({1200, 100});
    drive->tap("btnMainPrivacy");
    EXPECT_TRUE(drive->canTap("stage.policy.btnClose"));
}

}  // namespace
}  // namespace qf
