#pragma once

#include <QImage>
#include <QPainter>

#include "runtime/qt/convert.h"
#include "runtime/qt/fingerprint.h"

namespace qf {

inline constexpr QImage::Format kRasterFormat = QImage::Format_ARGB32_Premultiplied;
/// The clear pixels round the content of a raster, into which its edges are smoothed.
inline constexpr int kRasterMargin = 1;

/// What one leaf of the display tree paints, in its own coordinates.
class Content {
public:
    virtual ~Content() = default;

    /// Equal for contents that paint the same, which then share their rasters.
    virtual Fingerprint fingerprint() const = 0;
    virtual Rect bounds() const = 0;
    virtual void paint(QPainter& painter) const = 0;
    /// False when painting is cheaper than copying a raster.
    virtual bool worthCaching() const { return true; }
    /// True when it is opaque all over its bounds.
    virtual bool isSolid() const { return false; }
    /// False when painting a strip of it takes nearly as long as painting all.
    virtual bool worthDividing() const { return true; }
    /// True when several threads may paint it at once.
    virtual bool paintsOnAnyThread() const { return true; }
};

/// Paints the content through the matrix, smoothly.
void paintContent(QPainter& painter, const Content& content, const Matrix& matrix);

/// The pixels `area` of the content as the matrix maps it.
QImage rasterise(const Content& content, const Matrix& matrix, const QRect& area);

}  // namespace qf
