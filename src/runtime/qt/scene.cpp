/*
 * Walks a display tree depth first and turns it into layers, back to front. A layer holds either
 * vector content to draw directly or a recipe for a raster. An object that must be treated as one
 * picture first collects its inside into a list of its own, which then becomes one recipe. The
 * context carries two matrices down the tree: the actual one decides where things land, the
 * resting one decides the pixels of rasters, so a scale tween can go on using the same raster.
 */
#include "runtime/qt/scene.h"

#include <cmath>

#include <QPainterPath>

#include "runtime/display/sprite.h"
#include "runtime/qt/pixel_effects.h"

namespace qf {
namespace {

/// Far beyond any screen, and small enough for sums of pixel coordinates to fit an int.
constexpr Rect kPixelLimits{-1e6, -1e6, 2e6, 2e6};
// The floor keeps small targets from refusing ordinary rasters. A 400 by 300 target alone would
// allow 240,000 pixels, so this limit decides; at 1920 by 1080 the limit is twice the target,
// 4,147,200.
constexpr double kSmallestCacheLimit = 2e6;

// Clips before converting, so that the integers cannot overflow, and rounds outwards: a span from
// 0.4 to 2.1 covers pixels 0, 1 and 2.
QRect pixelsAround(const Rect& rect) {
    return toQt(rect.intersected(kPixelLimits)).toAlignedRect();
}

Matrix withoutTranslation(const Matrix& m) {
    return {m.a, m.b, m.c, m.d, 0, 0};
}

Matrix translation(double x, double y) {
    return Matrix::placing({x, y}, 1, 1);
}

// A square-cornered mask under a matrix without rotation or skew stays an upright rectangle, so
// the clip alone can cut it. Any other mask needs a raster to be cut from.
bool needsFlattening(DisplayObject& object, const Matrix& actual) {
    const auto& mask = object.mask();
    const Sprite* sprite = object.asSprite();
    return !object.filters().empty() || object.colorTransform() != ColorTransform{} ||
           (mask && (mask->cornerRadius > 0 || actual.b != 0 || actual.c != 0)) ||
           (sprite && sprite->flattened());
}

/// What is done to an object's pixels once it has been painted on its own.
struct Finish {
    std::optional<Mask> mask;
    Matrix maskToRaster;
    ColorTransform color;
    std::vector<Filter> filters;
    Point filterScale;

    // Has to cover whatever the call operator reads. A value left out would let a raster finished
    // in the old way pass for the new one.
    void addTo(Fingerprint& picture) const {
        picture.add(mask.value_or(Mask{})).add(maskToRaster).add(color).add(filterScale);
        for (const Filter& f : filters) {
            picture.add(std::array{f.alpha, f.blurX, f.blurY, f.strength, f.distance, f.angle});
            picture.add(f.color).add(f.quality).add(f.inner).add(f.knockout);
        }
    }

    // The order matters: filters come last, so that a blur or glow follows the masked outline and
    // the changed colours, and may spread beyond the mask.
    void operator()(QImage& raster) const {
        if (mask) {
            QPainterPath window;
            window.addRoundedRect(toQt(mask->area), mask->cornerRadius, mask->cornerRadius);
            // The path fills by the odd-even rule, so adding a rectangle around the raster turns
            // the window into a hole and only what lies outside it is erased. The two extra pixels
            // keep the rectangle's soft edge off the raster.
            QPainterPath outside = toQt(maskToRaster).map(window);
            outside.addRect(raster.rect().adjusted(-2, -2, 2, 2));
            QPainter painter(&raster);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
            painter.fillPath(outside, Qt::black);
        }
        if (color != ColorTransform{}) applyColorTransform(raster, color);
        for (const Filter& filter : filters) applyFilter(raster, filter, filterScale);
    }
};

// Margins add up because each filter spreads the result of the one before. Two filters of 250
// pixels would need 500 and get 400.
int marginOf(const std::vector<Filter>& filters, Point scale) {
    constexpr int kWidestMargin = 400;
    int margin = 0;
    for (const Filter& filter : filters) {
        margin = std::min(margin + filterMargin(filter, scale), kWidestMargin);
    }
    return margin;
}

}  // namespace

Scene::Scene(DisplayObject& top, const Matrix& view, const QRect& target)
    : viewScale_{std::hypot(view.a, view.b), std::hypot(view.c, view.d)}, target_(target) {
    addObject(top, {view, view, 1, target}, layers_);
}

void Scene::addObject(DisplayObject& object, Context context, std::vector<Layer>& into) const {
    // An object squeezed to nothing shows nothing, and later steps dereference the inverse
    // unchecked. A resting matrix may be flat while the actual one is not, as when an object
    // shrinks away, so the actual one then stands in for it.
    if (!context.actual.inverted()) return;
    if (!context.resting.inverted()) context.resting = context.actual;

    QRect window = context.clip;
    if (const auto& mask = object.mask()) {
        const double margin = marginOf(object.filters(), viewScale_);
        window &= pixelsAround(context.actual.map(mask->area).grown(margin));
        if (window.isEmpty()) return;
    }
    // For a flattened object the window only tells whether anything can show. Its mask is cut
    // while finishing the raster, so the context keeps the ancestors' clip.
    if (needsFlattening(object, context.actual)) {
        addFlattened(object, context, into);
    } else {
        context.clip = window;
        addInside(object, context, into);
    }
}

void Scene::addInside(DisplayObject& object, const Context& context,
                      std::vector<Layer>& into) const {
    if (auto content = object.content()) addContent(std::move(content), context, into);
    Sprite* sprite = object.asSprite();
    if (!sprite) return;
    sprite->finishDecorating();
    for (const auto& child : sprite->children()) {
        if (!child->visible() || child->alpha() <= 0) continue;
        const Matrix own = child->matrix();
        // The resting position may stay at zero, since rasters are made from the resting matrix
        // without its translation.
        const auto& rest = child->restingScale();
        const Matrix resting =
            rest ? Matrix::placing({}, rest->x, rest->y, child->rotation()) : own;
        addObject(*child,
                  {own.then(context.actual), resting.then(context.resting),
                   context.opacity * std::min(child->alpha(), 1.0), context.clip},
                  into);
    }
}

void Scene::addContent(std::shared_ptr<const Content> content, const Context& context,
                       std::vector<Layer>& into) const {
    const Matrix shape = withoutTranslation(context.resting);
    const QRect area = pixelsAround(shape.map(content->bounds()).grown(kRasterMargin));
    // Bounds and fingerprint are read before the content is moved into the layer.
    const Fingerprint picture = content->fingerprint();
    if (content->worthCaching() && !tooLargeToCache(area)) {
        const Layer whole{picture, nullptr, std::move(content), shape, 1, area};
        // The picture depends on the shape but not on position or opacity, so a moving or fading
        // object keeps its raster.
        addRaster(Fingerprint(picture).add(shape), {area, {whole}, {}}, context, into);
        return;
    }
    const Rect shown = context.actual.map(content->bounds());
    const QRect covered = pixelsAround(shown) & context.clip;
    // Vectors blown up beyond all sense would take for ever to fill.
    const bool sensible =
        !content->worthCaching() || std::max(shown.width, shown.height) < kPixelLimits.width;
    if (covered.isEmpty() || !sensible) return;
    into.push_back(
        {picture, nullptr, std::move(content), context.actual, context.opacity, covered});
}

void Scene::addFlattened(DisplayObject& object, const Context& context,
                         std::vector<Layer>& into) const {
    const Matrix shape = withoutTranslation(context.resting);
    const auto& mask = object.mask();
    std::vector<Layer> inside;
    // The inside starts afresh at full opacity, since the context's opacity is applied once, to
    // the finished raster. Without a mask the clip is the widest possible, not the target, so that
    // the picture does not depend on where the object lies.
    addInside(object, {shape, shape, 1, pixelsAround(mask ? shape.map(mask->area) : kPixelLimits)},
              inside);
    if (inside.empty()) return;

    Fingerprint picture;
    QRect area;
    for (const Layer& each : inside) {
        area |= each.covered;
        picture.add(each.appearance());
    }
    const int margin = marginOf(object.filters(), viewScale_);
    // Only the part in sight is kept of something this large. The area then follows the object's
    // position, and as it is part of the fingerprint, moving the object can make a new picture.
    if (tooLargeToCache(area)) {
        const Matrix targetToRaster = context.actual.inverted()->then(shape);
        area &= pixelsAround(targetToRaster.map(fromQt(context.clip & target_)));
        if (area.isEmpty() || tooLargeToCache(area)) return;
    }
    area.adjust(-margin, -margin, margin, margin);

    // Needs the final area, margin included, because its corner becomes pixel 0, 0. An area that
    // starts at -12, -8 shifts the mask by 12, 8.
    const Finish finish{mask, shape.then(translation(-area.x(), -area.y())),
                        object.colorTransform(), object.filters(), viewScale_};
    finish.addTo(picture.add(area));
    addRaster(picture, {area, std::move(inside), finish}, context, into);
}

void Scene::addRaster(Fingerprint picture, Recipe recipe, const Context& context,
                      std::vector<Layer>& into) {
    // At rest a raster is copied to whole pixels, which keeps it sharp and the copy fast.
    const Matrix shape = withoutTranslation(context.resting);
    // A translation of 10.6 becomes 11 at rest. During a scale tween the raster is stretched
    // instead: made for scale 2 and shown at scale 1, it is drawn at half size.
    const Matrix toTarget =
        shape == withoutTranslation(context.actual)
            ? translation(std::round(context.actual.tx), std::round(context.actual.ty))
            : shape.inverted()->then(context.actual);
    const QRect covered = pixelsAround(toTarget.map(fromQt(recipe.area))) & context.clip;
    if (covered.isEmpty()) return;
    // Reads the area before the recipe is moved away below.
    const Matrix placement = translation(recipe.area.x(), recipe.area.y()).then(toTarget);
    into.push_back({picture, std::make_shared<Recipe>(std::move(recipe)), nullptr, placement,
                    context.opacity, covered});
}

bool Scene::tooLargeToCache(const QRect& area) const {
    // The leading 1.0 makes the product a double, as width times height could overflow an int.
    const auto pixels = [](const QRect& rect) { return 1.0 * rect.width() * rect.height(); };
    return pixels(area) > std::max(2 * pixels(target_), kSmallestCacheLimit);
}

}  // namespace qf
