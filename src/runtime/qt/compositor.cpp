#include "runtime/qt/compositor.h"

#include <algorithm>
#include <span>

#include "runtime/core/components.h"
#include "runtime/qt/raster_cache.h"
#include "runtime/qt/workers.h"

namespace qf {
namespace {

constexpr int kMostBands = 8;
/// A band with fewer pixels is not worth waking a thread for.
constexpr int kLeastBandPixels = 100'000;

std::vector<QRect> bandsOf(const QRect& area) {
    const int count = std::clamp(area.width() * area.height() / kLeastBandPixels, 1, kMostBands);
    std::vector<QRect> bands;
    for (int i = 0; i < count; ++i) {
        const int top = area.height() * i / count;
        const int height = area.height() * (i + 1) / count - top;
        bands.emplace_back(area.x(), area.y() + top, area.width(), height);
    }
    return bands;
}

/// Another image of some of the same rows, since an image takes only one painter at a time.
QImage rowsOf(QImage& image, int first, int count) {
    return {image.scanLine(first), image.width(), count, image.bytesPerLine(), image.format()};
}

/// What one thread paints in one go.
struct Band {
    struct Step {
        const Layer* layer;
        /// Null for direct content.
        const QImage* raster;
    };

    QImage canvas;
    /// Where the canvas's corner lies among the layers.
    QPoint origin;
    QRect area;
    std::optional<QColor> ground;
    std::vector<Step> steps{};

    void paint() {
        QPainter painter(&canvas);
        painter.translate(-origin);
        const QTransform base = painter.transform();
        if (ground) {
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(area, *ground);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (const auto& [layer, raster] : steps) {
            painter.setClipRect(layer->covered & area);
            painter.setOpacity(layer->opacity);
            if (raster) {
                painter.setTransform(toQt(layer->placement), true);
                painter.drawImage(0, 0, *raster);
                painter.setTransform(base);
            } else {
                paintContent(painter, *layer->direct, layer->placement);
            }
        }
    }
};

/// The jobs of one picture, in waves: each needs only rasters that earlier waves have made.
class Plan {
public:
    /// Gives the first wave that finds the band painted.
    std::size_t add(Band band, std::span<const Layer> layers) {
        std::size_t wave = 0;
        bool onAnyThread = true;
        for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
            if (!layer->covered.intersects(band.area)) continue;
            band.steps.push_back({&*layer, layer->recipe ? &rasterOf(*layer, wave) : nullptr});
            if (layer->direct && !layer->direct->paintsOnAnyThread()) onAnyThread = false;
            if (hides(*layer, band.area)) {
                band.ground.reset();
                break;
            }
        }
        std::ranges::reverse(band.steps);
        return schedule(wave, {[band = std::move(band)]() mutable { band.paint(); }, onAnyThread});
    }

    void addRasterOf(const Layer& layer) {
        std::size_t wave = 0;
        if (layer.recipe) rasterOf(layer, wave);
    }

    void run() const {
        for (const std::vector<Job>& wave : waves_) runJobs(wave);
    }

private:
    std::size_t schedule(std::size_t wave, Job job) {
        if (wave >= waves_.size()) waves_.resize(wave + 1);
        waves_[wave].push_back(std::move(job));
        return wave + 1;
    }

    /// Plans the raster if it is missing, and puts `wave` off until it is there.
    const QImage& rasterOf(const Layer& layer, std::size_t& wave) {
        const std::uint64_t key = layer.picture.value();
        Raster* raster = cache_.find(key);
        if (!raster) {
            raster = &cache_.add(key, layer.recipe->area.size());
            readyAt_[key] = addRecipe(*layer.recipe, raster->pixels);
        }
        if (readyAt_.contains(key)) wave = std::max(wave, readyAt_[key]);
        return raster->pixels;
    }

    std::size_t addRecipe(const Recipe& recipe, QImage& pixels) {
        std::size_t wave = 0;
        if (pixels.isNull()) return wave;
        const bool whole = std::ranges::any_of(recipe.layers, [](const Layer& layer) {
            return layer.direct && !layer.direct->worthDividing();
        });
        for (const QRect& band : whole ? std::vector{recipe.area} : bandsOf(recipe.area)) {
            // Qt skips the shapes that miss the canvas, but not those that only miss the clip.
            Band part{rowsOf(pixels, band.y() - recipe.area.y(), band.height()), band.topLeft(),
                      band, QColor(Qt::transparent)};
            wave = std::max(wave, add(std::move(part), recipe.layers));
        }
        if (!recipe.finish) return wave;
        return schedule(wave, {[&recipe, &pixels] { recipe.finish(pixels); }});
    }

    /// Whether nothing beneath the layer shows anywhere in the area.
    bool hides(const Layer& layer, const QRect& area) {
        const QTransform placement = toQt(layer.placement);
        if (layer.opacity < 1 || !layer.covered.contains(area)) return false;
        if (layer.direct) {
            return layer.direct->isSolid() && !placement.isRotating() &&
                   toQt(layer.placement.map(layer.direct->bounds()).grown(0.25)).contains(area);
        }
        const std::uint64_t key = layer.picture.value();
        if (placement.isScaling() || readyAt_.contains(key)) return false;
        return placement.mapRect(QRectF(cache_.find(key)->solidPart())).contains(area);
    }

    RasterCache& cache_ = sharedComponent<RasterCache>();
    std::vector<std::vector<Job>> waves_;
    /// For the rasters that this plan makes.
    std::unordered_map<std::uint64_t, std::size_t> readyAt_;
};

}  // namespace

void composite(QImage& target, const QRegion& region, const std::vector<Layer>& layers,
               std::optional<QColor> ground) {
    Plan plan;
    for (const QRect& area : region.intersected(target.rect())) {
        for (const QRect& band : bandsOf(area)) {
            plan.add({rowsOf(target, 0, target.height()), {}, band, ground}, layers);
        }
    }
    plan.run();
}

void makeRasters(const std::vector<Layer>& layers) {
    Plan plan;
    for (const Layer& layer : layers) plan.addRasterOf(layer);
    plan.run();
}

}  // namespace qf
