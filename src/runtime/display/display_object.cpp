/*
 * Implements what display objects share: their place in the tree, their geometry, repaint requests
 * and bubbling events. Questions about the stage are answered by climbing the parent pointers, and
 * geometry is computed afresh from the stored position, scale and rotation. Changes report upwards
 * through `invalidate`.
 */
#include "runtime/display/display_object.h"

#include <cmath>

#include "runtime/core/dispatch.h"
#include "runtime/display/stage.h"

namespace qf {

bool DisplayObject::onStage() const {
    return parent_ ? parent_->onStage() : this == &stage();
}

// Null for the stage itself and for a tree that is not attached to it, as the climb then ends at a
// node without a parent.
DisplayObject* DisplayObject::root() {
    if (!parent_) return nullptr;
    return parent_ == &stage() ? this : parent_->root();
}

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(*this);
}

bool DisplayObject::isDiscarded() const {
    return discarded_ || (parent_ && parent_->isDiscarded());
}

void DisplayObject::setVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    // Tells the parent, because this object's own `invalidate` stays silent once `visible_` is
    // false and a hidden object would remain on screen.
    if (parent_) parent_->invalidate();
}

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

double DisplayObject::width() const {
    return matrix().map(bounds()).width;
}

double DisplayObject::height() const {
    return matrix().map(bounds()).height;
}

// The scale is set from the unscaled extent, not multiplied: with bounds 50 wide, a width of 100
// gives a scale of 2 whatever it was before.
void DisplayObject::setWidth(double width) {
    if (const double own = bounds().width; own > 0) setScaleX(width / own);
}

void DisplayObject::setHeight(double height) {
    if (const double own = bounds().height; own > 0) setScaleY(height / own);
}

Matrix DisplayObject::matrix() const {
    return Matrix::placing({x_, y_}, scaleX_, scaleY_, rotation_);
}

Matrix DisplayObject::stageMatrix() const {
    return parent_ ? matrix().then(parent_->stageMatrix()) : matrix();
}

Point DisplayObject::localToGlobal(Point point) const {
    return stageMatrix().map(point);
}

Point DisplayObject::globalToLocal(Point point) const {
    const auto inverse = stageMatrix().inverted();
    // An object scaled to zero has no inverse, so the answer is the origin.
    return inverse ? inverse->map(point) : Point{};
}

void DisplayObject::bubble(Event& event) {
    const DispatchScope scope;
    // The route is fixed before the first listener runs, and the shared pointers keep its nodes
    // alive even if a listener takes them off the tree. `shared_from_this` requires that a
    // `std::shared_ptr` already owns each node.
    std::vector<std::shared_ptr<DisplayObject>> path;
    for (DisplayObject* node = this; node; node = node->parent_) {
        path.push_back(node->shared_from_this());
    }
    event.target = this;
    for (const auto& node : path) {
        event.currentTarget = node.get();
        node->dispatchEvent(event);
        // Checked between nodes, so after `stopPropagation` the remaining listeners of the current
        // node still hear the event.
        if (event.isStopped()) break;
    }
}

void DisplayObject::invalidate() {
    if (visible_ && parent_) parent_->invalidate();
}

void DisplayObject::setNumber(double& field, double value) {
    // A NaN never equals itself, so `change` would store it and ask for a repaint on each call.
    if (std::isfinite(value)) change(field, value);
}

}  // namespace qf
