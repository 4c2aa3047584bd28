/*
 * Recolours rasters and adds filter effects to them in place. A filter is first turned into whole
 * pixel lengths, which serve both the margin and the effect itself. The effect takes the object's
 * alpha, shifts and blurs it, looks up a colour for each resulting opacity, and composes that
 * image with the object. The pixel loops treat a raster as one unbroken run of 32-bit
 * premultiplied pixels.
 */
#include "runtime/qt/pixel_effects.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include <QPainter>

#include "runtime/qt/content.h"

namespace qf {
namespace {

constexpr double kLargestBlur = 64;
constexpr double kLargestDistance = 128;
constexpr int kMostPasses = 3;

/// Filters come from servers too, so every number is brought into range, NaN included.
double within(double value, double low, double high) {
    return std::isnan(value) ? 0 : std::clamp(value, low, high);
}

/// A filter's lengths in pixels.
struct Reach {
    // Lengths are limited before scaling, so the limits are in stage units. A blur of 10 at scale
    // 2 gives a radius of 10 pixels, as the radius is half the blur.
    Reach(const Filter& filter, Point scale)
        : radiusX(qRound(within(filter.blurX, 0, kLargestBlur) * scale.x / 2)),
          radiusY(qRound(within(filter.blurY, 0, kLargestBlur) * scale.y / 2)),
          passes(std::clamp(filter.quality, 0, kMostPasses)) {
        const double distance = within(filter.distance, -kLargestDistance, kLargestDistance);
        const Point shift =
            Matrix::placing({}, 1, 1, within(filter.angle, -1e6, 1e6)).map(Point{distance, 0});
        offset = {qRound(shift.x * scale.x), qRound(shift.y * scale.y)};
    }

    int radiusX;
    int radiusY;
    int passes;
    QPoint offset;
};

// Rows of 32-bit pixels need no padding here, so width times height covers them all. Calling
// bits() detaches a raster that shares its pixels, so the span belongs to this image alone.
std::span<QRgb> pixelsOf(QImage& raster) {
    return {reinterpret_cast<QRgb*>(raster.bits()),
            static_cast<std::size_t>(raster.width() * raster.height())};
}

/// Box-blurs each row and writes it as a column, so that two calls blur both ways.
std::vector<uchar> blurRowsTransposed(const std::vector<uchar>& in, int width, int height,
                                      int radius) {
    std::vector<uchar> out(in.size());
    // The division is done once, in 16-bit fixed point. For radius 1 the share is 21845, and three
    // pixels of 255 give (765 * 21845 + 32768) >> 16 = 255.
    const int share = 65536 / (2 * radius + 1);
    for (int y = 0; y < height; ++y) {
        const uchar* row = in.data() + y * width;
        int sum = 0;
        // The sum covers the pixels from x - radius to x + radius. Starting at -radius fills it
        // before the first output, and pixels beyond the row's ends count as 0 while the divisor
        // stays the same.
        for (int x = -radius; x < width; ++x) {
            if (x + radius < width) sum += row[x + radius];
            if (x - radius > 0) sum -= row[x - radius - 1];
            if (x >= 0) out[x * height + y] = static_cast<uchar>((sum * share + 32768) >> 16);
        }
    }
    return out;
}

/// The object's opacity, shifted and blurred.
std::vector<uchar> spread(const QImage& raster, const Reach& reach) {
    // Copying from a rectangle moved by -offset moves the shape by +offset. Whatever comes in from
    // outside the raster is clear.
    const QImage shifted =
        raster.copy(raster.rect().translated(-reach.offset)).convertToFormat(QImage::Format_Alpha8);
    std::vector<uchar> opacity;
    // Rows of 8-bit images are padded to four bytes, so they are joined one at a time without the
    // padding.
    for (int y = 0; y < shifted.height(); ++y) {
        opacity.insert(opacity.end(), shifted.scanLine(y), shifted.scanLine(y) + shifted.width());
    }
    for (int pass = 0; pass < reach.passes; ++pass) {
        opacity = blurRowsTransposed(opacity, raster.width(), raster.height(), reach.radiusX);
        // The first call left the image transposed, hence the swapped sizes. This one turns it
        // back.
        opacity = blurRowsTransposed(opacity, raster.height(), raster.width(), reach.radiusY);
    }
    return opacity;
}

// Inner effects stay within the object and the others lie outside or behind it. Knockout leaves
// the effect without the object.
QPainter::CompositionMode compositionOf(const Filter& filter) {
    if (filter.inner) {
        return filter.knockout ? QPainter::CompositionMode_SourceIn
                               : QPainter::CompositionMode_SourceAtop;
    }
    return filter.knockout ? QPainter::CompositionMode_SourceOut
                           : QPainter::CompositionMode_DestinationOver;
}

}  // namespace

void applyColorTransform(QImage& raster, const ColorTransform& transform) {
    // Drawings are mostly runs of one colour.
    QRgb before = 0;
    // Remembers the last result, so a run costs one calculation. The colour is transformed
    // unpremultiplied and then multiplied by its alpha again.
    QRgb after = 0;
    for (QRgb& pixel : pixelsOf(raster)) {
        if (pixel != before) {
            before = pixel;
            after = qPremultiply((pixel & ~RGB_MASK) | transform.apply(qUnpremultiply(pixel)));
        }
        pixel = after;
    }
}

// Each pass spreads the shape by one more radius. Two passes with radii 5 and 3 and an offset of
// (3, -4) need 2 * 5 + 7 = 17 pixels on every side.
int filterMargin(const Filter& filter, Point scale) {
    const Reach reach(filter, scale);
    return reach.passes * std::max(reach.radiusX, reach.radiusY) + reach.offset.manhattanLength();
}

void applyFilter(QImage& raster, const Filter& filter, Point scale) {
    std::array<QRgb, 256> colorAt{};
    // There are just 256 opacities, so the floating-point work is done once for each. With
    // strength 2 and alpha 0.5, opacity 100 gives alpha 100. For an inner filter it counts as 155,
    // which doubles to 310, is cut to 255 and gives 127.
    for (int opacity = 0; opacity < 256; ++opacity) {
        const double cover = (filter.inner ? 255 - opacity : opacity) * filter.strength;
        const auto alpha = static_cast<QRgb>(within(cover, 0, 255) * within(filter.alpha, 0, 1));
        colorAt[opacity] = qPremultiply(alpha << 24 | (filter.color & RGB_MASK));
    }
    QImage effect(raster.size(), kRasterFormat);
    std::ranges::transform(spread(raster, Reach(filter, scale)), pixelsOf(effect).begin(),
                           [&](uchar opacity) { return colorAt[opacity]; });
    QPainter painter(&raster);
    painter.setCompositionMode(compositionOf(filter));
    painter.drawImage(0, 0, effect);
}

}  // namespace qf
