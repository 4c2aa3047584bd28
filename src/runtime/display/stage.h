#pragma once

#include "runtime/display/sprite.h"

namespace qf {

inline constexpr int kStageWidth = 1280;
inline constexpr int kStageHeight = 768;
inline constexpr Rect kStageRect{0, 0, kStageWidth, kStageHeight};

/// The top of the display tree. The host stretches it to the window and feeds it the pointer.
class Stage : public Sprite {
public:
    Stage() { setName("stage"); }

    /// What lies under a point.
    struct Hit {
        /// The shape, picture or text that was touched.
        DisplayObject* touched = nullptr;
        /// The object at which the pointer's events begin; the stage when nothing takes them.
        DisplayObject* target = nullptr;
    };

    /// Hidden, masked-out and zero-scale objects miss; a transparent one hits. A drawing or picture
    /// is hit anywhere within its bounds.
    Hit hitTest(Point point);

    /// Where the pointer was last seen.
    Point pointer() const { return pointer_; }
    bool showsHandCursor() const;

    // What the host reports, in stage units.
    void movePointer(Point point);
    void pressPointer(Point point);
    void releasePointer(Point point);
    void pointerLeft();

    /// Whether anything in sight has changed since the last call.
    bool takeChange();

protected:
    void invalidate() override { changed_ = true; }

private:
    void hover(DisplayObject* target);
    void send(std::string_view type, DisplayObject& target) const;

    Point pointer_;
    Weak<DisplayObject> hovered_;
    Weak<DisplayObject> pressed_;
    bool changed_ = true;
};

Stage& stage();

}  // namespace qf
