/*
 * Turns drawings into content that a painter can use. A `Drawing` only shares an `SvgSource`;
 * `content` pairs that source with a colour transform, so one source can be painted in several
 * colours without being copied.
 */
#include "runtime/display/drawing.h"

#include "runtime/qt/content.h"
#include "runtime/qt/svg_source.h"

namespace qf {
namespace {

class SvgContent : public Content {
public:
    SvgContent(std::shared_ptr<SvgSource> source, const ColorTransform& layerColor)
        : source_(std::move(source)), layerColor_(layerColor) {}

    // The colour is part of the fingerprint, so that two tints of one source are told apart.
    Fingerprint fingerprint() const override { return source_->fingerprint().add(layerColor_); }
    Rect bounds() const override { return source_->bounds(); }
    void paint(QPainter& painter) const override { source_->paint(painter, layerColor_); }

private:
    std::shared_ptr<SvgSource> source_;
    ColorTransform layerColor_;
};

}  // namespace

Drawing Drawing::file(std::string_view path) {
    return layer(path, {});
}

Drawing Drawing::layer(std::string_view path, std::string_view id) {
    return Drawing(SvgSource::open(path, id));
}

Drawing Drawing::markup(const Rect& bounds, std::string elements) {
    return Drawing(std::make_shared<SvgSource>(bounds, std::move(elements)));
}

Rect Drawing::bounds() const {
    return source_ ? source_->bounds() : Rect{};
}

std::shared_ptr<const Content> Drawing::content(const ColorTransform& layerColor) const {
    // A default drawing has no source and so empty bounds, which means `SvgContent` never receives
    // a null source.
    return bounds().empty() ? nullptr : std::make_shared<SvgContent>(source_, layerColor);
}

std::string svgColor(Rgb color) {
    return QColor(color).name().toStdString();
}

}  // namespace qf
