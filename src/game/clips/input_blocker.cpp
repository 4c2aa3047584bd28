/*
 * Plays a short confirmation: a check badge pops up on frames 2 to 11 while the main clip's
 * hide_mc is visible, and the clip then rests on frame 12.
 */
#include "game/clips/input_blocker.h"

#include <algorithm>

#include "game/main_clip.h"
#include "runtime/display/stage.h"
#include "runtime/time/tween.h"
#include "ui/widgets.h"

namespace qf {

InputBlockerClip::InputBlockerClip(MainClip& main) : MovieClip(12) {
    constexpr int kFirst = 2;
    constexpr int kLast = 11;
    place(kFirst, kLast, "badge", [] {
        auto badge = std::make_shared<Sprite>();
        badge->setPosition(kStageRect.centre());
        badge->setRestingScale(Point{1, 1});
        badge->add<Shape>("", ui::plate({-100, -100, 200, 200}, ui::kMint, 100, 5));
        badge->addChild(ui::icon("check", {0, 0}, 140));
        return badge;
    });
    setPose([this](int frame) {
        if (DisplayObject* badge = findChild("badge")) {
            // Frame 2 gives 0.2 and frame 6 reaches 1, after which the badge keeps its full size.
            badge->setScale(easeOutBack(std::min((frame - 1) / 5.0, 1.0)));
        }
    });
    addFrameScript(kFirst, [&main] { main.child("hide_mc").setVisible(true); });
    addFrameScript(kLast, [&main] { main.child("hide_mc").setVisible(false); });
    // Without this stop the clip would loop round and show the badge again.
    addFrameScript(totalFrames(), [this] { stop(); });
}

}  // namespace qf
