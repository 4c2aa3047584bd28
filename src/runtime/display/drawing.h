#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/core/geometry.h"
#include "runtime/display/effects.h"

namespace qf {

class Content;
class SvgSource;

/// A vector drawing, as a cheap value. A file is read when the drawing is first measured or
/// painted; one that is missing or broken is logged and shows nothing.
class Drawing {
public:
    /// An empty drawing.
    Drawing() = default;

    /// A whole SVG file below assets/art, such as "icons/lock.svg". Its bounds are its view box,
    /// whose coordinates it keeps.
    static Drawing file(std::string_view path);
    /// One named top-level group of such a file. Its bounds are those of what it paints.
    static Drawing layer(std::string_view path, std::string_view id);
    /// SVG elements put together in code, for plates and frames of any size.
    static Drawing markup(const Rect& bounds, std::string elements);

    Rect bounds() const;

    /// What paints the drawing, with the groups of class "c1" recoloured by the transform.
    std::shared_ptr<const Content> content(const ColorTransform& layerColor = {}) const;

private:
    explicit Drawing(std::shared_ptr<SvgSource> source) : source_(std::move(source)) {}

    std::shared_ptr<SvgSource> source_;
};

/// A colour as SVG writes it: "#rrggbb".
std::string svgColor(Rgb color);

}  // namespace qf
