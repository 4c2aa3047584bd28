#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/qt/content.h"

namespace qf {

/// One step of painting a frame: a cached raster to copy, or content to paint directly.
struct Layer {
    /// Names the raster, or the direct content.
    Fingerprint picture;
    /// Makes the raster when the cache lacks it. Empty for direct content.
    std::function<QImage()> render;
    std::shared_ptr<const Content> direct;
    /// From the raster's pixels, or the direct content's coordinates, to the target's pixels.
    Matrix placement;
    double opacity = 1;
    /// The target's pixels that the layer may touch.
    QRect covered;

    /// Equal for layers that put the same pixels in the same place.
    std::uint64_t appearance() const;
};

/// Paints the layers in order, within `area`.
void paintLayers(QPainter& painter, const std::vector<Layer>& layers, const QRect& area);

}  // namespace qf
