#include "game/editor/pads.h"

#include "game/clips/figure_clip.h"
#include "game/main_clip.h"

namespace qf {
namespace {

constexpr double kLargestScale = 2;
constexpr double kSmallestScale = 0.5;
/// Steps of 0.1 drift in floating point: five smaller presses from 1 give 0.5000000000000001. A
/// scale this close to a bound counts as on it.
constexpr double kRounding = 1e-9;

/// The clips that a pad moves, as paths in the figure. The first one's scale bounds them all.
std::vector<std::string> targetsOf(Pad pad, int currentCategory) {
    const std::string currentPart = partName(currentCategory) + ".p";
    switch (pad) {
        case Pad::GirlEyes:
            return {"p11.p", "p15.p"};
        case Pad::GirlFace:
            return {"p9.p", "p9n.p"};
        case Pad::GirlEar:
            return {"p14.p.a"};
        case Pad::GirlHair:
            return {"p1", "p2", "p1n"};
        case Pad::BoyHair:
            return {currentPart, "p2.p"};
        default:
            return {currentPart};
    }
}

}  // namespace

void Pads::nudge(Pad pad, const Step& step) const {
    main_.sounds.rotate_sound();
    const FigureClip& figure = main_.liveFigure();
    const auto targets = targetsOf(pad, main_.character(main_.page().figure).hzFlag);
    const double scale = figure.child(targets.front()).scaleX();
    if ((step.scale > 0 && scale >= kLargestScale - kRounding) ||
        (step.scale < 0 && scale <= kSmallestScale + kRounding)) {
        return;
    }
    for (const std::string& path : targets) {
        Sprite& clip = figure.child(path);
        clip.setPosition(clip.x() + step.x, clip.y() + step.y);
        clip.setScaleX(clip.scaleX() + step.scale);
        clip.setScaleY(clip.scaleY() + step.scale);
        clip.setRotation(clip.rotation() + step.rotation);
    }
}

}  // namespace qf
