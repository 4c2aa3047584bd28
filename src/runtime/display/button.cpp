#include "runtime/display/button.h"

#include <utility>

namespace qf {

Button::Button(ButtonLooks looks, int totalFrames)
    : MovieClip(totalFrames), looks_(std::move(looks)), plate_(add<Shape>("", looks_.up)) {
    setMouseChildren(false);
    setButtonMode(true);

    // The look changes first, so that no handler can keep it from changing.
    constexpr int kFirst = 1000;
    const auto showOn = [this](std::string_view type, Drawing ButtonLooks::*look) {
        addEventListener(type, {this, [this, look] { plate_.setDrawing(looks_.*look); }}, kFirst);
    };
    showOn(MouseEvent::MOUSE_OVER, &ButtonLooks::over);
    showOn(MouseEvent::MOUSE_OUT, &ButtonLooks::up);
    showOn(MouseEvent::MOUSE_DOWN, &ButtonLooks::down);
    showOn(MouseEvent::MOUSE_UP, &ButtonLooks::over);
}

}  // namespace qf
