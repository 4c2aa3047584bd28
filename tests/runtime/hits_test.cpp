/*
 * Checks which object a press lands on and how size, rotation and scale relate to one another. The
 * first test alters a small tree in one way at a time and hits the same point again, with a full
 * backdrop showing when the press falls through. The others compare bounds, converted points and
 * stored numbers with values worked out by hand.
 */
#include <cmath>

#include "runtime/display/shape.h"
#include "runtime/text/text_field.h"
#include "support/game_test.h"

namespace qf {
namespace {

using Hits = RuntimeTest;

TEST_F(Hits, WhatTakesAPress) {
    using Change = void (*)(Sprite & outer, Sprite & inner);
    // The point is (50, 50). A mask from 0 to 40 excludes it and one from 40 to 80 includes it.
    // Turning by 50 degrees puts it at about -6 on the inner vertical axis, outside the fill.
    // Mirrored, the inner sprite covers -99 to 0, which the outer scale of -1 flips back over the
    // point.
    const std::tuple<const char*, Change, const char*> cases[] = {
        {"a shape reports its parent", [](Sprite&, Sprite&) {}, "inner"},
        {"transparent", [](Sprite& o, Sprite&) { o.setAlpha(0); }, "inner"},
        {"hidden", [](Sprite& o, Sprite&) { o.setVisible(false); }, "behind"},
        {"zero scale", [](Sprite&, Sprite& i) { i.setScaleY(0); }, "behind"},
        {"masked out",
         [](Sprite& o, Sprite&) {
             o.setMask({{0, 0, 40, 99}});
         },
         "behind"},
        {"inside the mask",
         [](Sprite& o, Sprite&) {
             o.setMask({{40, 0, 40, 99}});
         },
         "inner"},
        {"turned away", [](Sprite& o, Sprite&) { o.setRotation(50); }, "behind"},
        {"mirrored", [](Sprite& o, Sprite& i) { o.setScaleX(-1), i.setX(-99); }, "inner"},
        {"disabled", [](Sprite&, Sprite& i) { i.setMouseEnabled(false); }, "behind"},
        {"parent disabled", [](Sprite& o, Sprite&) { o.setMouseEnabled(false); }, "inner"},
        {"sealed", [](Sprite& o, Sprite&) { o.setMouseChildren(false); }, "outer"},
        {"sealed and disabled",
         [](Sprite& o, Sprite&) { o.setMouseChildren(false), o.setMouseEnabled(false); }, "behind"},
        {"a text on top", [](Sprite&, Sprite& i) { i.add<TextField>("text"); }, "text"},
    };
    // Covers the whole stage, so a press that the tree refuses has a definite taker.
    stage().add<Sprite>("behind").add<Fill>("", kStageRect);
    for (const auto& [what, change, taker] : cases) {
        auto& outer = stage().add<Sprite>("outer");
        auto& inner = outer.add<Sprite>("inner");
        inner.add<Fill>("", Rect{0, 0, 99, 99});
        change(outer, inner);
        EXPECT_EQ(stage().hitTest({50, 50}).target->name(), taker) << what;
        // Without this the trees of earlier rows would lie beneath the next one and catch the
        // presses it lets through.
        outer.removeFromParent();
    }
    EXPECT_EQ(stage().hitTest({-1, 50}).target, &stage());
}

TEST_F(Hits, BoundsIncludeHiddenChildrenAndSettingTheSizeScales) {
    auto& clip = stage().add<Sprite>("clip");
    // An empty clip has no width to scale from, so the scale stays 1.
    clip.setWidth(50);
    EXPECT_EQ(clip.scaleX(), 1);
    clip.add<Fill>("", Rect{10, 10, 20, 20});
    clip.add<Fill>("", Rect{90, 0, 20, 50}).setVisible(false);
    clip.add<Sprite>("empty").setPosition(900, 900);
    // The fills reach from 10 to 110 across and from 0 to 50 down, the hidden one included. The
    // empty sprite at 900 adds nothing.
    EXPECT_EQ(clip.bounds(), Rect(10, 0, 100, 50));

    clip.setWidth(50);
    clip.setRotation(90);
    EXPECT_EQ(clip.scaleX(), 0.5);
    // The scale is 50 / 100 = 0.5. After a quarter turn the former width runs downwards, so 100
    // local units measure 50 in height.
    EXPECT_NEAR(clip.height(), 50, 1e-9);
    EXPECT_NEAR(clip.localToGlobal({100, 0}).y, 50, 1e-9);
    EXPECT_NEAR(clip.globalToLocal({0, 50}).x, 100, 1e-9);
}

TEST_F(Hits, NumbersReadBackExactlyAndIgnoreWhatIsNotFinite) {
    Sprite clip;
    clip.setX(0.1 + 0.2);
    clip.setScaleX(-1.03);
    clip.setRotation(-3.7);
    clip.setScaleY(0);
    // Values that are not finite leave the previous ones in place. The comparison below is exact,
    // so no setter may round a number or disturb one set earlier.
    clip.setX(NAN);
    clip.setRotation(INFINITY);
    EXPECT_THAT((std::array{clip.x(), clip.scaleX(), clip.scaleY(), clip.rotation()}),
                testing::ElementsAre(0.1 + 0.2, -1.03, 0, -3.7));
}

}  // namespace
}  // namespace qf
