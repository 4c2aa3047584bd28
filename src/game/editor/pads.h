#pragma once

#include "game/screens.h"
#include "runtime/core/tracked.h"

namespace qf {

class MainClip;

/// Moves, scales and turns single parts of the live figure. Each handler makes one step on the
/// clips that the pad serves.
class Pads : public Tracked {
public:
    explicit Pads(MainClip& main) : main_(main) {}

    /// Up, down, left and right.
    void shangHandler(Pad pad) const { nudge(pad, {.y = -1}); }
    void xiaHandler(Pad pad) const { nudge(pad, {.y = 1}); }
    void zuoHandler(Pad pad) const { nudge(pad, {.x = -1}); }
    void youHandler(Pad pad) const { nudge(pad, {.x = 1}); }
    /// Bigger and smaller.
    void daHandler(Pad pad) const { nudge(pad, {.scale = 0.1}); }
    void xiaoHandler(Pad pad) const { nudge(pad, {.scale = -0.1}); }
    /// Clockwise and back.
    void yxHandler(Pad pad) const { nudge(pad, {.rotation = 5}); }
    void zxHandler(Pad pad) const { nudge(pad, {.rotation = -5}); }

private:
    struct Step {
        double x = 0;
        double y = 0;
        double scale = 0;
        double rotation = 0;
    };

    void nudge(Pad pad, const Step& step) const;

    MainClip& main_;
};

}  // namespace qf
