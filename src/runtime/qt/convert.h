/*
 * Converts strings, rectangles and matrices between the runtime's own types and Qt's.
 */
#pragma once

#include <string_view>

#include <QRectF>
#include <QString>
#include <QTransform>

#include "runtime/core/geometry.h"

namespace qf {

// Takes the length from the view, so the UTF-8 text needs no closing zero.
inline QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QRectF toQt(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

// QTransform takes the two translations last.
inline QTransform toQt(const Matrix& m) {
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

inline Rect fromQt(const QRectF& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

}  // namespace qf
