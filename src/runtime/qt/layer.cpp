#include "runtime/qt/layer.h"

#include "runtime/core/components.h"
#include "runtime/qt/raster_cache.h"

namespace qf {

std::uint64_t Layer::appearance() const {
    return Fingerprint(picture).add(placement).add(opacity).add(covered).value();
}

void paintLayers(QPainter& painter, const std::vector<Layer>& layers, const QRect& area) {
    auto& cache = sharedComponent<RasterCache>();
    const QTransform base = painter.transform();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const Layer& layer : layers) {
        const QRect clip = layer.covered & area;
        if (clip.isEmpty()) continue;
        painter.setClipRect(clip);
        painter.setOpacity(layer.opacity);
        if (layer.direct) {
            paintContent(painter, *layer.direct, layer.placement);
        } else {
            painter.setTransform(toQt(layer.placement), true);
            painter.drawImage(0, 0, cache.get(layer.picture.value(), layer.render));
            painter.setTransform(base);
        }
    }
    painter.setOpacity(1);
    painter.setClipping(false);
}

}  // namespace qf
