#pragma once

#include "runtime/display/display_object.h"
#include "runtime/display/drawing.h"

namespace qf {

/// Shows a drawing.
class Shape : public DisplayObject {
public:
    explicit Shape(Drawing drawing = {}, Point position = {});

    void setDrawing(Drawing drawing);

    /// Lets `layer` stand for the drawing's colour layer: its colour transform recolours the groups
    /// of class "c1", wherever they lie between the outlines and shading.
    void setColorLayer(const DisplayObject& layer) { colorLayer_ = &layer; }

    std::shared_ptr<const Content> content() const override;

protected:
    Rect unmaskedBounds() const override { return drawing_.bounds(); }

private:
    Drawing drawing_;
    Weak<const DisplayObject> colorLayer_;
};

/// A rectangle of one colour. Without opacity it paints nothing but still takes presses.
class Fill : public DisplayObject {
public:
    explicit Fill(const Rect& area, Rgb color = 0, double opacity = 0);

    void setColor(Rgb color, double opacity);

    std::shared_ptr<const Content> content() const override;

protected:
    Rect unmaskedBounds() const override { return area_; }

private:
    Rect area_;
    Rgb color_;
    double opacity_;
};

}  // namespace qf
