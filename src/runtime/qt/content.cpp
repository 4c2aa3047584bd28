/*
 * Draws content through a matrix, either on a painter that the caller owns or into a new raster of
 * a given area.
 */
#include "runtime/qt/content.h"

namespace qf {

void paintContent(QPainter& painter, const Content& content, const Matrix& matrix) {
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setTransform(toQt(matrix), true);
    content.paint(painter);
    painter.restore();
}

QImage rasterise(const Content& content, const Matrix& matrix, const QRect& area) {
    QImage raster(area.size(), kRasterFormat);
    // An empty area gives a null image, which no painter could open.
    if (raster.isNull()) return raster;
    raster.fill(Qt::transparent);
    QPainter painter(&raster);
    painter.setClipRect(raster.rect());
    // For an area at (10, 20), the mapped point (10, 20) lands on pixel (0, 0).
    painter.translate(-area.topLeft());
    paintContent(painter, content, matrix);
    return raster;
}

}  // namespace qf
