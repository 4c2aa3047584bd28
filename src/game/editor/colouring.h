#pragma once

#include "runtime/display/display_object.h"

namespace qf {

class MainClip;

/// What the buttons of the colour page do.
class Colouring : public Tracked {
public:
    explicit Colouring(MainClip& main) : main_(main) {}

    /// A click on the palette: the current part takes the colour of the pixel under the pointer.
    void color_P(const MouseEvent& event);
    /// A click on the back button: the panel returns to the tab of the current part.
    void mouseHandler();

private:
    /// Records the colour for the current part and tints it.
    void brackShap(Rgb colour);

    MainClip& main_;
};

}  // namespace qf
