/*
 * Turns presses on the buttons around a category panel into calls on the main clip's strips, pads
 * and colouring members. PageStepper adds its arrows at construction but attaches their listeners
 * in its frame 1 script, whereas NudgePad and ColorBackButton attach theirs at once. The listeners
 * refer to the main clip, so it must still exist when a button is pressed.
 */
#include "game/clips/panel_controls.h"

#include "game/clips/figure_clip.h"
#include "game/clips/glow.h"
#include "game/main_clip.h"

namespace qf {
namespace {

constexpr Rect kPrevious{-62, 187, 58, 76};
constexpr Rect kNext{454, 187, 58, 76};
constexpr Rect kFirstNudge{-28, 484, 58, 62};
constexpr double kNudgeStep = 64;
constexpr Rect kColourBack{135, 482, 180, 68};

struct PadButton {
    std::string_view icon;
    void (Pads::*handler)(Pad) const;
};

/// `p1` to `p8`, the same on every pad.
constexpr std::array kPadButtons{
    PadButton{"up", &Pads::shangHandler},      PadButton{"down", &Pads::xiaHandler},
    PadButton{"left", &Pads::zuoHandler},      PadButton{"right", &Pads::youHandler},
    PadButton{"plus", &Pads::daHandler},       PadButton{"minus", &Pads::xiaoHandler},
    PadButton{"turn-right", &Pads::yxHandler}, PadButton{"turn-left", &Pads::zxHandler},
};

}  // namespace

PageStepper::PageStepper(MainClip& main) {
    add<ui::IconButton>("prev_btn", kPrevious, ui::kMint, "left");
    add<ui::IconButton>("next_btn", kNext, ui::kMint, "right");
    addFrameScript(1, [this, &main] {
        const auto nextHandler = [&main] { main.strips.step(+1); };
        const auto prevHandler = [&main] { main.strips.step(-1); };
        child("next_btn").addEventListener(MouseEvent::MOUSE_DOWN, {&main, nextHandler});
        child("prev_btn").addEventListener(MouseEvent::MOUSE_DOWN, {&main, prevHandler});
    });
}

// Lays the roles out from left to right in table order: p1 starts at x = -28 and p8 at -28 + 7 *
// 64 = 420.
NudgePad::NudgePad(MainClip& main, Pad pad) {
    Rect box = kFirstNudge;
    int number = 1;
    for (const PadButton& role : kPadButtons) {
        auto& button = add<ui::IconButton>(partName(number++), box, ui::kSky, role.icon);
        // The captured role refers to an element of the static kPadButtons and so outlives the
        // loop; a reference to a local copy would dangle by the first press.
        button.addEventListener(MouseEvent::MOUSE_DOWN,
                                {&main, [&main, pad, &role] { (main.pads.*role.handler)(pad); }});
        glowOnHover(button);
        box.x += kNudgeStep;
    }
}

ColorBackButton::ColorBackButton(MainClip& main) : IconButton(kColourBack, ui::kMint, "check") {
    addEventListener(MouseEvent::CLICK, {&main.colouring, &Colouring::mouseHandler});
}

}  // namespace qf
