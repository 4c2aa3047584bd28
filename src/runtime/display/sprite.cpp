/*
 * Keeps the display tree: each sprite shares ownership of its children, and each child points back
 * to its parent. `attach` and `detach` change both sides together and send no events. `addChildAt`
 * and `removeChild` wrap them with the stage events, and adding also runs the pending frame
 * scripts. Events and scripts work on a list taken beforehand, because listeners may rearrange the
 * tree meanwhile.
 */
#include "runtime/display/sprite.h"

#include <algorithm>
#include <utility>

#include "runtime/core/dispatch.h"

namespace qf {
namespace {

/// The object and all below it, parents first.
void collect(DisplayObject& top, std::vector<DisplayObject*>& into) {
    into.push_back(&top);
    if (const Sprite* sprite = top.asSprite()) {
        for (const auto& child : sprite->children()) collect(*child, into);
    }
}

std::vector<DisplayObject*> subtree(DisplayObject& top) {
    std::vector<DisplayObject*> objects;
    collect(top, objects);
    return objects;
}

}  // namespace

MissingChild::MissingChild(const DisplayObject& parent, std::string_view path)
    : std::runtime_error("\"" + parent.name() + "\" has no child \"" + std::string(path) + "\"") {}

Sprite::~Sprite() {
    // Children are shared and may outlive the sprite, so their pointers back to it are cleared.
    for (const auto& child : children_) child->parent_ = nullptr;
}

bool Sprite::contains(const DisplayObject& object) const {
    return &object == this || (object.parent_ && contains(*object.parent_));
}

void Sprite::addChild(std::shared_ptr<DisplayObject> object) {
    addChildAt(std::move(object), children_.size());
}

void Sprite::addChildAt(std::shared_ptr<DisplayObject> object, std::size_t index) {
    const DispatchScope scope;
    // `contains` also holds for the sprite itself, so this refuses both adding a sprite to itself
    // and closing a loop through a descendant.
    if (const Sprite* sprite = object->asSprite(); sprite && sprite->contains(*this)) {
        throw std::logic_error("\"" + object->name() + "\" cannot be put inside itself");
    }
    const bool reordering = object->parent_ == this;
    if (!reordering) object->removeFromParent();
    attach(object, index);
    // A child that only changes its place never left the stage, so it hears nothing and runs no
    // scripts.
    if (reordering || !onStage()) return;
    announce(*object, Event::ADDED_TO_STAGE);
    runPendingScripts(*object);
}

void Sprite::removeChild(DisplayObject& object) {
    const DispatchScope scope;
    if (object.parent_ != this) return;
    const bool wasOnStage = onStage();
    detach(object);
    // Sent after detaching, since `announce` skips objects that are still on the stage.
    if (wasOnStage) announce(object, Event::REMOVED_FROM_STAGE);
}

void Sprite::removeChildren() {
    while (!children_.empty()) removeChild(*children_.back());
}

void Sprite::finishDecorating() {
    // The function is taken out before it is called, so a nested call finds nothing and it runs
    // only once.
    if (decorate_) guarded(std::exchange(decorate_, nullptr));
}

Rect Sprite::unmaskedBounds() const {
    Rect all;
    for (const auto& child : children_) all = all.united(child->matrix().map(child->bounds()));
    return all;
}

void Sprite::attach(std::shared_ptr<DisplayObject> object, std::size_t index) {
    if (object->parent_) object->parent_->detach(*object);
    object->parent_ = this;
    object->discarded_ = false;
    // The index counts places after the object has left its old one. With A, B and C, `addChild`
    // on A passes 3, which is cut to 2 and gives B, C, A.
    const auto place = static_cast<std::ptrdiff_t>(std::min(index, children_.size()));
    children_.insert(children_.begin() + place, std::move(object));
    invalidate();
}

void Sprite::discard(DisplayObject& object) {
    if (object.parent_ != this) return;
    // The mark makes `runPendingScripts` pass over the object, and stays until `attach` clears it.
    object.discarded_ = true;
    removeChild(object);
}

void Sprite::announce(DisplayObject& top, std::string_view type) {
    const bool arriving = type == Event::ADDED_TO_STAGE;
    for (DisplayObject* object : subtree(top)) {
        // An earlier listener may have moved this object on or off the stage again.
        if (!object->hasEventListener(type) || object->onStage() != arriving) continue;
        Event event(type);
        event.target = event.currentTarget = object;
        object->dispatchEvent(event);
    }
}

void Sprite::runPendingScripts(DisplayObject& top) {
    const Sprite* topSprite = top.asSprite();
    for (DisplayObject* object : subtree(top)) {
        Sprite* sprite = object->asSprite();
        // A script run earlier in this loop may have moved or discarded a later sprite, so each is
        // checked again. `topSprite` is null only when the list holds a lone non-sprite, and then
        // `sprite` is null too.
        if (sprite && topSprite->contains(*sprite) && !sprite->isDiscarded()) {
            sprite->runPendingScript();
        }
    }
}

DisplayObject* Sprite::follow(std::string_view path) const {
    const std::size_t dot = path.find('.');
    const std::string_view first = path.substr(0, dot);
    for (const auto& child : children_) {
        // For "a.b.c" this looks for "a", then hands "b.c" on to it. The lowest child of that name
        // decides, even if a later namesake has the rest of the path.
        if (child->name() != first) continue;
        if (dot == std::string_view::npos) return child.get();
        const Sprite* sprite = child->asSprite();
        return sprite ? sprite->follow(path.substr(dot + 1)) : nullptr;
    }
    return nullptr;
}

void Sprite::detach(DisplayObject& object) {
    // The object must be a child of this sprite, as the result of the search is used unchecked.
    const auto found = std::ranges::find(children_, &object, &std::shared_ptr<DisplayObject>::get);
    object.parent_ = nullptr;
    retire(*found);
    children_.erase(found);
    invalidate();
}

}  // namespace qf
