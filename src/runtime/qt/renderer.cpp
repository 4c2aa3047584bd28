#include "runtime/qt/renderer.h"

#include <algorithm>

#include <malloc.h>

#include "runtime/core/components.h"
#include "runtime/display/stage.h"
#include "runtime/qt/compositor.h"
#include "runtime/qt/raster_cache.h"
#include "runtime/time/scheduler.h"

namespace qf {
namespace {

/// Rasters out of sight may take as much memory as this many frames.
constexpr qsizetype kSpareFrames = 2;
/// A screen that has painted nothing for this long is at rest.
constexpr double kRestAfterMs = 1000;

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

void collectRevealed(DisplayObject& object, std::vector<DisplayObject*>& into) {
    const Sprite* sprite = object.asSprite();
    if (!sprite || !sprite->visible()) return;
    if (sprite->revealed()) into.push_back(sprite->revealed());
    for (const auto& child : sprite->children()) collectRevealed(*child, into);
}

}  // namespace

QRegion Renderer::prepare(QSize size) {
    const bool resized = std::exchange(size_, size) != size;
    if (!stage().takeChange() && !resized) {
        if (tidyAtMs_ && scheduler().now() >= *tidyAtMs_) tidyUp();
        return {};
    }

    const QRect target({0, 0}, size);
    scene_.emplace(stage(), view(), target);
    std::vector<Painted> next;
    for (const Layer& layer : scene_->layers()) {
        next.push_back({layer.appearance(), layer.picture.value(), layer.covered});
    }
    QRegion damage = resized ? target : differenceTo(next);
    painted_ = std::move(next);
    return damage;
}

void Renderer::paint(QImage& target, const QRegion& damage) {
    if (damage.isEmpty()) return;
    composite(target, damage, scene_->layers(), QColor(Qt::black));
    scene_.reset();
    keepRasters();
    sharedComponent<RasterCache>().trim(kSpareFrames * size_.width() * size_.height() * 4);
    tidyAtMs_ = scheduler().now() + kRestAfterMs;
    if (damage.boundingRect().size() == size_) paintedAll_ = true;
}

Matrix Renderer::view() const {
    return Matrix::placing({}, static_cast<double>(size_.width()) / kStageWidth,
                           static_cast<double>(size_.height()) / kStageHeight);
}

void Renderer::keepRasters() const {
    auto& cache = sharedComponent<RasterCache>();
    for (const Painted& layer : painted_) cache.find(layer.picture);
    for (const std::uint64_t picture : awaitedPictures_) cache.find(picture);
}

void Renderer::tidyUp() {
    tidyAtMs_.reset();
    awaitedPictures_.clear();
    std::vector<DisplayObject*> revealed;
    collectRevealed(stage(), revealed);
    for (DisplayObject* object : revealed) {
        const Scene scene(*object, object->stageMatrix().then(view()), QRect({0, 0}, size_));
        makeRasters(scene.layers());
        for (const Layer& layer : scene.layers()) awaitedPictures_.push_back(layer.picture.value());
    }
    // The parts of those rasters have just been used, and would stay for one more frame.
    auto& cache = sharedComponent<RasterCache>();
    keepRasters();
    cache.trim(0);
    keepRasters();
    cache.shrink();
    // Building a screen leaves megabytes of free heap. After a small change the next one is better
    // served by finding its pages still there.
    if (std::exchange(paintedAll_, false)) malloc_trim(0);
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
