/*
 * Keeps a picture current by painting just the damaged region, and checks that by making the
 * renderer forget its state, painting again and comparing. A colour channel may differ by 24, and
 * the first pixel beyond that throws.
 */
#include "canvas.h"

#include <algorithm>
#include <array>

namespace qf {
namespace {

/// A stretched or turned picture is sampled slightly differently in a smaller area.
constexpr int kTolerance = 24;

// The shifts cover blue, green and red; alpha is not compared.
bool differ(QRgb a, QRgb b) {
    return std::ranges::any_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff)) >
               kTolerance;
    });
}

}  // namespace

void Canvas::paint() {
    const QRegion damage = renderer_.prepare(picture_.size());
    if (damage.isEmpty()) return;
    renderer_.paint(picture_, damage);
}

void Canvas::checkAgainstAFreshPainting() {
    paint();
    const QImage patched = picture_;
    renderer_.forget();
    paint();
    if (patched == picture_) return;
    for (int y = 0; y < patched.height(); ++y) {
        for (int x = 0; x < patched.width(); ++x) {
            if (!differ(patched.pixel(x, y), picture_.pixel(x, y))) continue;
            throw std::runtime_error("a stale pixel at " + std::to_string(x) + ", " +
                                     std::to_string(y));
        }
    }
}

}  // namespace qf
