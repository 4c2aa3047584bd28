/*
 * Walks the stage's display tree and gathers the objects that react to presses, each parent ahead
 * of its contents. The stage itself is not listed.
 */
#include "press_takers.h"

#include <algorithm>
#include <array>

namespace qf {
namespace {

bool takesPresses(DisplayObject& object) {
    // Button mode counts even without a listener.
    return (object.asSprite() && object.asSprite()->buttonMode()) ||
           std::ranges::any_of(
               std::array{MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK,
                          MouseEvent::MOUSE_OVER},
               [&](std::string_view type) { return object.hasEventListener(type); });
}

void collectTakers(const Sprite& parent, std::vector<DisplayObject*>& takers) {
    for (const auto& child : parent.children()) {
        if (!child->visible()) continue;
        if (takesPresses(*child)) takers.push_back(child.get());
        // A sprite that shuts off its children's presses can still be listed itself; just its
        // contents are skipped.
        const Sprite* sprite = child->asSprite();
        if (sprite && sprite->mouseChildren()) collectTakers(*sprite, takers);
    }
}

}  // namespace

std::vector<DisplayObject*> pressTakers() {
    std::vector<DisplayObject*> takers;
    collectTakers(stage(), takers);
    return takers;
}

}  // namespace qf
