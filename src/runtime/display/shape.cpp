/*
 * Supplies the paintable content of two leaf objects, a drawing and a plain rectangle. Each call
 * to `content` makes its answer from the object's present fields, so setters only store values and
 * report the change.
 */
#include "runtime/display/shape.h"

#include "runtime/qt/content.h"

namespace qf {
namespace {

class FillContent : public Content {
public:
    FillContent(const Rect& area, Rgb color, double opacity) : area_(area), color_(color) {
        // Only the upper end is capped here, because `Fill::content` makes no content for an
        // opacity of 0 or less.
        color_.setAlphaF(static_cast<float>(std::min(opacity, 1.0)));
    }

    Fingerprint fingerprint() const override { return Fingerprint().add(area_).add(color_.rgba()); }
    Rect bounds() const override { return area_; }
    bool worthCaching() const override { return false; }
    bool isSolid() const override { return color_.alpha() == 255; }

    void paint(QPainter& painter) const override {
        // Cut to the clip first, since a script may ask for any size.
        painter.setRenderHint(QPainter::Antialiasing, painter.transform().isRotating());
        painter.fillRect(toQt(area_) & painter.clipBoundingRect(), color_);
    }

private:
    Rect area_;
    QColor color_;
};

}  // namespace

Shape::Shape(Drawing drawing, Point position) : drawing_(std::move(drawing)) {
    setPosition(position.x, position.y);
}

void Shape::setDrawing(Drawing drawing) {
    drawing_ = std::move(drawing);
    invalidate();
}

std::shared_ptr<const Content> Shape::content() const {
    // The layer is held weakly; without one, or once it is gone, the drawing gets a default
    // transform.
    return drawing_.content(colorLayer_ ? colorLayer_->colorTransform() : ColorTransform{});
}

Fill::Fill(const Rect& area, Rgb color, double opacity)
    : area_(area), color_(color), opacity_(opacity) {}

void Fill::setColor(Rgb color, double opacity) {
    change(color_, color);
    change(opacity_, opacity);
}

std::shared_ptr<const Content> Fill::content() const {
    return opacity_ > 0 ? std::make_shared<FillContent>(area_, color_, opacity_) : nullptr;
}

}  // namespace qf
