#include "runtime/qt/renderer.h"

#include <algorithm>

#include "runtime/core/components.h"
#include "runtime/display/stage.h"
#include "runtime/qt/compositor.h"
#include "runtime/qt/raster_cache.h"

namespace qf {
namespace {

/// Rasters out of sight may take as much memory as this many frames.
constexpr qsizetype kSpareFrames = 2;

/// Adds a rectangle, merged with those it touches: a few large areas paint faster than many
/// slivers.
void addMerged(std::vector<QRect>& areas, QRect area) {
    constexpr int kNear = 16;
    for (auto other = areas.begin(); other != areas.end();) {
        if (other->adjusted(-kNear, -kNear, kNear, kNear).intersects(area)) {
            area |= *other;
            areas.erase(other);
            other = areas.begin();
        } else {
            ++other;
        }
    }
    areas.push_back(area);
}

}  // namespace

QRegion Renderer::prepare(QSize size) {
    const bool resized = std::exchange(size_, size) != size;
    if (!stage().takeChange() && !resized) return {};

    const QRect target({0, 0}, size);
    const Matrix view = Matrix::placing({}, static_cast<double>(size.width()) / kStageWidth,
                                        static_cast<double>(size.height()) / kStageHeight);
    scene_.emplace(stage(), view, target);
    std::vector<Painted> next;
    for (const Layer& layer : scene_->layers()) next.push_back({layer.appearance(), layer.covered});
    QRegion damage = resized ? target : differenceTo(next);
    painted_ = std::move(next);
    return damage;
}

void Renderer::paint(QImage& target, const QRegion& damage) {
    composite(target, damage, scene_->layers(), QColor(Qt::black));
    auto& cache = sharedComponent<RasterCache>();
    for (const Layer& layer : scene_->layers()) cache.find(layer.picture.value());
    cache.trim(kSpareFrames * size_.width() * size_.height() * 4);
    scene_.reset();
}

QRegion Renderer::differenceTo(const std::vector<Painted>& next) const {
    // A layer is unchanged if the last frame had it too, after the previous unchanged one.
    std::vector<QRect> areas;
    auto unmatched = painted_.begin();
    for (const Painted& layer : next) {
        const auto same =
            std::ranges::find(unmatched, painted_.end(), layer.appearance, &Painted::appearance);
        if (same == painted_.end()) {
            addMerged(areas, layer.covered);
            continue;
        }
        for (; unmatched != same; ++unmatched) addMerged(areas, unmatched->covered);
        ++unmatched;
    }
    for (; unmatched != painted_.end(); ++unmatched) addMerged(areas, unmatched->covered);

    QRegion damage;
    for (const QRect& area : areas) damage += area;
    return damage;
}

}  // namespace qf
