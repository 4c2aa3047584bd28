/*
 * Paints a stack of layers from back to front within one area of the painter. It starts at the
 * topmost layer that hides the whole area, and skips those whose covered pixels miss the area. The
 * painter's transform on entry is the base for all placements and has to be back in force before
 * the next layer's clip is set.
 */
#include "runtime/qt/layer.h"

#include <algorithm>
#include <span>

#include "runtime/core/components.h"
#include "runtime/qt/raster_cache.h"

namespace qf {
namespace {

bool hidesAllOf(const Layer& layer, const QRect& area) {
    const bool upright = layer.placement.b == 0 && layer.placement.c == 0;
    if (!layer.direct || !layer.direct->isOpaque() || layer.opacity < 1 || !upright) return false;
    // Lets an edge that misses the area by a rounding error, such as 99.995 for 100, still count
    // as reaching it.
    constexpr double kRounding = 0.01;
    const Rect filled = layer.placement.map(layer.direct->bounds()).grown(kRounding);
    return layer.covered.contains(area) && toQt(filled).contains(QRectF(area));
}

/// Leaves out what lies behind a full-screen panel, which would cost as much as if it were seen.
std::span<const Layer> inSight(const std::vector<Layer>& layers, const QRect& area) {
    const auto cover = std::find_if(layers.rbegin(), layers.rend(),
                                    [&](const Layer& layer) { return hidesAllOf(layer, area); });
    // The base of a reverse iterator lies one past its element. If layer 3 of 0 to 4 is the cover,
    // base points to 4, and the step back makes the span start with 3 itself.
    return {cover == layers.rend() ? layers.begin() : std::prev(cover.base()), layers.end()};
}

}  // namespace

std::uint64_t Layer::appearance() const {
    return Fingerprint(picture).add(placement).add(opacity).add(covered).value();
}

void paintLayers(QPainter& painter, const std::vector<Layer>& layers, const QRect& area) {
    auto& cache = sharedComponent<RasterCache>();
    const QTransform base = painter.transform();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Layer& layer : inSight(layers, area)) {
        const QRect clip = layer.covered & area;
        if (clip.isEmpty()) continue;
        painter.setClipRect(clip);
        painter.setOpacity(layer.opacity);
        if (layer.direct) {
            paintContent(painter, *layer.direct, layer.placement);
        } else {
            // Combines the placement with the base instead of replacing it.
            painter.setTransform(toQt(layer.placement), true);
            painter.drawImage(0, 0, cache.get(layer.picture.value(), layer.render));
            painter.setTransform(base);
        }
    }
    painter.setOpacity(1);
    painter.setClipping(false);
}

}  // namespace qf
