/*
 * Builds the clips that stand over the stage during and after an export: a modal loading badge,
 * and a notice whose whole motion is computed from its frame number.
 */
#include "game/export/notices.h"

#include <algorithm>

#include "game/dialogs/dialog_parts.h"
#include "runtime/display/stage.h"
#include "runtime/time/tween.h"
#include "ui/widgets.h"

namespace qf {
namespace {

constexpr int kNoticeFrames = 54;
/// The frames that coming and going each take.
constexpr double kFadeFrames = 9;

}  // namespace

McLoading::McLoading() {
    setName("McLoading");
    setPosition(kStageRect.centre());
    addChild(medal("camera", {}, 200, ui::kSky));
    makeModal(*this);
}

Notice::Notice(std::string_view iconName, Mood mood) : MovieClip(kNoticeFrames) {
    setPosition(kStageRect.centre());
    setMouseEnabled(false);
    setMouseChildren(false);

    const bool done = mood == Mood::Done;
    auto& badge = add<Sprite>("badge");
    badge.setFlattened(true);
    badge.addChild(medal(iconName, {}, 230, done ? ui::kMint : ui::kCoral));
    badge.addChild(medal(done ? "check" : "close", {84, 80}, 96, done ? ui::kYellow : ui::kCoral));
    if (done) {
        badge.addChild(ui::icon("star", {-128, -84}, 54));
        badge.addChild(ui::icon("star", {122, -100}, 40));
        badge.addChild(ui::icon("star", {-132, 78}, 32));
    }

    setPose([this, &badge](int frame) {
        // The first factor rises from 1/9 at frame 1 to 1 at frame 9; the second stays at 1 up to
        // frame 45 and falls to 0 at frame 54.
        const double come = std::min(frame / kFadeFrames, 1.0);
        const double left = std::min((kNoticeFrames - frame) / kFadeFrames, 1.0);
        badge.setY(70 * (1 - easeOutBack(come)) - 50 * (1 - left));
        // Doubled, so the badge is opaque by frame 5, before the hop ends at frame 9.
        badge.setAlpha(std::min(2 * come, left));
        setVisible(frame < kNoticeFrames);
    });
    addFrameScript(kNoticeFrames, [this] { stop(); });
    // Comes after the pose is set, which hides the notice on its last frame.
    rest();
}

}  // namespace qf
