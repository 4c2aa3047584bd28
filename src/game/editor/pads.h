#pragma once

#include <array>

#include "game/screens.h"
#include "runtime/core/tracked.h"

namespace qf {

class MainClip;

/// One step of a nudge pad.
struct Nudge {
    std::string_view icon;
    double x = 0;
    double y = 0;
    double scale = 0;
    double rotation = 0;
};

/// The steps of the buttons `p1` to `p8`, the same on every pad.
inline constexpr std::array kNudges{
    Nudge{.icon = "up", .y = -1},                // shangHandler
    Nudge{.icon = "down", .y = 1},               // xiaHandler
    Nudge{.icon = "left", .x = -1},              // zuoHandler
    Nudge{.icon = "right", .x = 1},              // youHandler
    Nudge{.icon = "plus", .scale = 0.1},         // daHandler
    Nudge{.icon = "minus", .scale = -0.1},       // xiaoHandler
    Nudge{.icon = "turn-right", .rotation = 5},  // yxHandler
    Nudge{.icon = "turn-left", .rotation = -5},  // zxHandler
};

/// Moves, scales and turns single parts of the live figure.
class Pads : public Tracked {
public:
    explicit Pads(MainClip& main) : main_(main) {}

    void nudge(Pad pad, const Nudge& step) const;

private:
    MainClip& main_;
};

}  // namespace qf
