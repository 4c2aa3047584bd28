/*
 * Does the arithmetic of rectangles and affine matrices as pure functions that return new values.
 * The display tree builds on it: an object's matrix comes from `placing`, `then` chains it with
 * its ancestors' and `inverted` leads back from stage to object.
 */
#include "runtime/core/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qf {
namespace {

Rect between(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
}

}  // namespace

Rect Rect::united(const Rect& other) const {
    // Without these checks an empty rectangle at (0, 0) would still stretch the result to the
    // origin.
    if (empty()) return other;
    if (other.empty()) return *this;
    return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                   std::max(bottom(), other.bottom()));
}

Rect Rect::intersected(const Rect& other) const {
    // For spans 0 to 10 and 20 to 30 the left edge is 20 and the right edge 10. The width of -10
    // counts as empty, and the result becomes the plain `Rect{}`.
    const Rect common =
        between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                std::min(bottom(), other.bottom()));
    return empty() || other.empty() || common.empty() ? Rect{} : common;
}

Matrix Matrix::placing(Point position, double scaleX, double scaleY, double degrees) {
    // Unturned objects skip the trigonometry and keep exact zeros in b and c.
    if (degrees == 0) return {scaleX, 0, 0, scaleY, position.x, position.y};
    const double radians = std::fmod(degrees, 360) * std::numbers::pi / 180;
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {scaleX * cos, scaleX * sin, -scaleY * sin, scaleY * cos, position.x, position.y};
}

// Maps one corner and the two edges that leave it; negative edge parts move the corner, absolute
// ones add up to the size. A quarter turn of a 10 × 4 rectangle gives edges (0, 10) and (-4, 0),
// hence a box 4 wide and 10 high that starts 4 left of the mapped corner.
Rect Matrix::map(const Rect& rect) const {
    const Point corner = map(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0),
            std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::then(const Matrix& outer) const {
    const Point origin = outer.map(Point{tx, ty});
    return {outer.a * a + outer.c * b,
            outer.b * a + outer.d * b,
            outer.a * c + outer.c * d,
            outer.b * c + outer.d * d,
            origin.x,
            origin.y};
}

std::optional<Matrix> Matrix::inverted() const {
    const double determinant = a * d - b * c;
    // `isnormal` refuses zero, subnormal, infinite and NaN determinants. The sum is a short test
    // for both offsets, since an infinity or NaN in either one survives it.
    if (!std::isnormal(determinant) || !std::isfinite(tx + ty)) return std::nullopt;
    return Matrix{d / determinant,
                  -b / determinant,
                  -c / determinant,
                  a / determinant,
                  (c * ty - d * tx) / determinant,
                  (b * tx - a * ty) / determinant};
}

}  // namespace qf
