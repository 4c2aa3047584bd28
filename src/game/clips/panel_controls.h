#pragma once

#include "game/screens.h"
#include "ui/widgets.h"

namespace qf {

class MainClip;

// The buttons around a category panel, laid out in the panel's coordinates.

/// `prev_btn` and `next_btn`, which turn the strip's pages.
class PageStepper : public MovieClip {
public:
    explicit PageStepper(MainClip& main);
};

/// The eight buttons `p1` to `p8`, which move, scale and turn a part.
class NudgePad : public MovieClip {
public:
    NudgePad(MainClip& main, Pad pad);
};

/// Leads from the colour page back to the strip.
class ColorBackButton : public ui::IconButton {
public:
    explicit ColorBackButton(MainClip& main);
};

}  // namespace qf
