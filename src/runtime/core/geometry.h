#pragma once

#include <optional>

namespace qf {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return !(width > 0 && height > 0); }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

    /// An empty rectangle adds nothing.
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;
    Rect grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }

    bool operator==(const Rect&) const = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    /// Scales, then turns clockwise by `degrees`, then moves to `position`.
    static Matrix placing(Point position, double scaleX, double scaleY, double degrees = 0);

    Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright rectangle around the mapped corners.
    Rect map(const Rect& rect) const;
    /// This mapping followed by `outer`.
    Matrix then(const Matrix& outer) const;
    /// None when the matrix flattens the plane or is not finite.
    std::optional<Matrix> inverted() const;

    bool operator==(const Matrix&) const = default;
};

}  // namespace qf
