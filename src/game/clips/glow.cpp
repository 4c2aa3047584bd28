/*
 * Switches a glow filter on and off, either directly or from the object's own mouse-over and
 * mouse-out events.
 */
#include "game/clips/glow.h"

namespace qf {

void setGlow(DisplayObject& object, bool on) {
    const std::vector filterArray{
        Filter{.color = 0xffff00, .blurX = 15, .blurY = 15, .strength = 2, .quality = 3}};
    const std::vector<Filter> filterclear;
    // Turning the glow off passes an empty list, so other filters on the object go too.
    object.setFilters(on ? filterArray : filterclear);
}

void glowOnHover(DisplayObject& object) {
    const auto mouseOverFun = [&object] { setGlow(object, true); };
    const auto mouseOutFun = [&object] { setGlow(object, false); };
    object.addEventListener(MouseEvent::MOUSE_OVER, {&object, mouseOverFun});
    object.addEventListener(MouseEvent::MOUSE_OUT, {&object, mouseOutFun});
}

}  // namespace qf
