#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/events.h"
#include "runtime/core/geometry.h"
#include "runtime/display/effects.h"

namespace qf {

class Content;
class Sprite;

/// The pointer's events, which travel from the object under the pointer up to the stage. A touch
/// arrives as a move to the spot, a press and a release.
class MouseEvent : public Event {
public:
    static constexpr std::string_view MOUSE_DOWN = "mouseDown";
    static constexpr std::string_view MOUSE_UP = "mouseUp";
    static constexpr std::string_view MOUSE_MOVE = "mouseMove";
    static constexpr std::string_view MOUSE_OVER = "mouseOver";
    static constexpr std::string_view MOUSE_OUT = "mouseOut";
    /// Follows a release on the object that took the press.
    static constexpr std::string_view CLICK = "click";

    MouseEvent(std::string_view eventType, Point where) : Event(eventType), position(where) {}

    /// In stage units.
    Point position;
};

/// A window onto an object, in the object's own coordinates.
struct Mask {
    Rect area;
    double cornerRadius = 0;

    bool operator==(const Mask&) const = default;
};

/// A node of the display tree. Parents own their children; anyone else holds a `Weak` handle, or a
/// `std::shared_ptr` for an object that also lives off the tree.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }

    Sprite* parent() const { return parent_; }
    bool onStage() const;
    /// The ancestor that stands directly on the stage, which is the main clip for all inside it.
    DisplayObject* root();
    void removeFromParent();
    bool isDiscarded() const override;

    // The setters of numbers ignore a value that is not finite.
    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    /// In degrees, clockwise.
    double rotation() const { return rotation_; }
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    void setX(double x) { setNumber(x_, x); }
    void setY(double y) { setNumber(y_, y); }
    void setScaleX(double scale) { setNumber(scaleX_, scale); }
    void setScaleY(double scale) { setNumber(scaleY_, scale); }
    void setRotation(double degrees) { setNumber(rotation_, degrees); }
    void setAlpha(double alpha) { setNumber(alpha_, alpha); }
    virtual void setVisible(bool visible);
    void setPosition(double x, double y);
    void setPosition(Point position) { setPosition(position.x, position.y); }
    void setScale(double scale);

    /// The extent in the parent's units. Setting it scales the object, unless that is empty.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    /// In the object's own coordinates, hidden children included. A mask's area where there is one.
    Rect bounds() const { return mask_ ? mask_->area : unmaskedBounds(); }

    /// From the object's coordinates to its parent's, and to the stage's.
    Matrix matrix() const;
    Matrix stageMatrix() const;
    Point localToGlobal(Point point) const;
    Point globalToLocal(Point point) const;

    const std::optional<Mask>& mask() const { return mask_; }
    void setMask(const Mask& mask) { change(mask_, std::optional(mask)); }
    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& transform) { change(colorTransform_, transform); }
    const std::vector<Filter>& filters() const { return filters_; }
    void setFilters(const std::vector<Filter>& filters) { change(filters_, filters); }

    /// False lets presses through to whatever lies behind. A sprite's own shapes follow it; its
    /// child sprites and text fields decide for themselves.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }
    /// Whether the object itself, rather than its parent, is the target of presses on it.
    virtual bool isInteractive() const { return false; }

    /// The scale at which an object in motion will come to rest. It is rasterised at that scale
    /// once and only stretched meanwhile. Tweens set this themselves.
    const std::optional<Point>& restingScale() const { return restingScale_; }
    void setRestingScale(std::optional<Point> scale) { change(restingScale_, scale); }

    /// Sends the event to this object and then to each ancestor it has now.
    void bubble(Event& event);

    /// What the object itself paints, if anything.
    virtual std::shared_ptr<const Content> content() const { return nullptr; }
    virtual Sprite* asSprite() { return nullptr; }

protected:
    virtual Rect unmaskedBounds() const = 0;

    /// Asks for a repaint if the object is in sight.
    virtual void invalidate();

    template <class T>
    void change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        invalidate();
    }

private:
    friend class Sprite;

    void setNumber(double& field, double value);

    std::string name_;
    Sprite* parent_ = nullptr;
    bool discarded_ = false;
    double x_ = 0;
    double y_ = 0;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    std::optional<Mask> mask_;
    std::optional<Point> restingScale_;
    ColorTransform colorTransform_;
    std::vector<Filter> filters_;
};

}  // namespace qf
