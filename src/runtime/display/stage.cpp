/*
 * Turns the host's pointer reports into mouse events on the display tree. A hit test walks down
 * from the stage, topmost child first, and finds both the object touched and the one that takes
 * the events. Moving, pressing and releasing all update the hover state first, so out and over
 * events come before the press or release. The hovered and pressed objects are held weakly between
 * reports.
 */
#include "runtime/display/stage.h"

#include <utility>

#include "runtime/core/dispatch.h"

namespace qf {
namespace {

/// The topmost thing under `point`, given in the parent's coordinates. `owner` takes presses on
/// plain shapes; when `sealed`, it takes every press.
Stage::Hit findHit(DisplayObject& object, Point point, DisplayObject* owner, bool sealed) {
    // A matrix without an inverse, as at zero scale, covers no area that could be hit.
    const auto inverse = object.matrix().inverted();
    if (!object.visible() || !inverse) return {};
    const Point local = inverse->map(point);
    if (object.mask() && !object.mask()->area.contains(local)) return {};

    // A sprite with its mouse disabled leaves its plain shapes without an owner, so presses on
    // them fall through to what lies beneath. Interactive objects inside it can still become
    // owners themselves.
    if (!sealed && object.isInteractive()) owner = object.mouseEnabled() ? &object : nullptr;
    const Sprite* sprite = object.asSprite();
    if (!sprite) {
        const bool takesPresses = owner && (sealed || object.mouseEnabled());
        return takesPresses && object.bounds().contains(local) ? Stage::Hit{&object, owner}
                                                               : Stage::Hit{};
    }
    sealed = sealed || !sprite->mouseChildren();
    // Once sealed, nothing further down can become the owner, so the search would be in vain.
    if (sealed && !owner) return {};
    for (auto child = sprite->children().rbegin(); child != sprite->children().rend(); ++child) {
        if (const Stage::Hit hit = findHit(**child, local, owner, sealed); hit.target) return hit;
    }
    return {};
}

}  // namespace

Stage::Hit Stage::hitTest(Point point) {
    const Hit hit = kStageRect.contains(point) ? findHit(*this, point, this, false) : Hit{};
    // The target is never null, so callers may dereference it.
    return hit.target ? hit : Hit{this, this};
}

bool Stage::showsHandCursor() const {
    for (DisplayObject* object = hovered_.get(); object; object = object->parent()) {
        if (const Sprite* sprite = object->asSprite(); sprite && sprite->buttonMode()) return true;
    }
    return false;
}

void Stage::movePointer(Point point) {
    const DispatchScope scope;
    const bool moved = std::exchange(pointer_, point) != point;
    DisplayObject* target = hitTest(point).target;
    // Done even when the pointer is still, since the objects under it may have moved.
    hover(target);
    if (moved) send(MouseEvent::MOUSE_MOVE, *target);
}

void Stage::pressPointer(Point point) {
    movePointer(point);
    // Tested again because listeners to the move may have changed what lies here.
    pressed_ = hitTest(point).target;
    send(MouseEvent::MOUSE_DOWN, *pressed_);
}

void Stage::releasePointer(Point point) {
    movePointer(point);
    const DispatchScope scope;
    DisplayObject& target = *hitTest(point).target;
    // Pressing A and releasing over B sends B a MOUSE_UP but no CLICK.
    const bool clicked = std::exchange(pressed_, {}).get() == &target;
    send(MouseEvent::MOUSE_UP, target);
    // A listener to MOUSE_UP may have taken the target off the stage.
    if (clicked && target.onStage()) send(MouseEvent::CLICK, target);
}

void Stage::pointerLeft() {
    hover(nullptr);
}

bool Stage::takeChange() {
    return std::exchange(changed_, false);
}

void Stage::hover(DisplayObject* target) {
    const DispatchScope scope;
    // The new target is stored before any event goes out, so listeners that ask for the hand
    // cursor see the new state.
    DisplayObject* before = std::exchange(hovered_, target).get();
    if (before == target) return;
    if (before) send(MouseEvent::MOUSE_OUT, *before);
    if (target) send(MouseEvent::MOUSE_OVER, *target);
}

void Stage::send(std::string_view type, DisplayObject& target) const {
    MouseEvent event(type, pointer_);
    target.bubble(event);
}

}  // namespace qf
