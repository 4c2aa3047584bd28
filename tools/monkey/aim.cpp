#include "aim.h"

#include <algorithm>
#include <array>

namespace qf {
namespace {

/// How many things within reach are compared.
constexpr int kRivals = 2;

bool takesPresses(DisplayObject& object) {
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
        const Sprite* sprite = child->asSprite();
        if (sprite && sprite->mouseChildren()) collectTakers(*sprite, takers);
    }
}

}  // namespace

Point Aim::atSomething(const Driver& drive) {
    std::vector<DisplayObject*> takers;
    collectTakers(stage(), takers);

    Point chosen = blindly();
    int* fewest = nullptr;
    for (int rivals = 0; rivals < kRivals && !takers.empty(); takers.pop_back()) {
        std::swap(takers[dice_.below(std::ssize(takers))], takers.back());
        const std::optional<Point> point = drive.reach(*takers.back());
        if (!point) continue;
        ++rivals;
        const DisplayObject& rival = *takers.back();
        int& presses = pressesByName_[rival.parent()->name() + "." + rival.name()];
        if (!fewest || presses < *fewest) {
            fewest = &presses;
            chosen = *point;
        }
    }
    if (fewest) ++*fewest;
    return chosen;
}

Point Aim::blindly() {
    constexpr int kBeyond = 20;
    return {1.0 * dice_.between(-kBeyond, kStageWidth + kBeyond),
            1.0 * dice_.between(-kBeyond, kStageHeight + kBeyond)};
}

}  // namespace qf
