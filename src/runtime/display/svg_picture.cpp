#include "runtime/display/svg_picture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace qf {

std::optional<std::string> svgToPicture(std::string_view svg, PictureFormat format) {
    constexpr int kJpegQuality = 92;
    QSvgRenderer renderer(QByteArray(svg.data(), std::ssize(svg)));
    if (!renderer.isValid()) return std::nullopt;

    const bool png = format == PictureFormat::Png;
    QImage pixels(renderer.defaultSize(),
                  png ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    pixels.fill(png ? Qt::transparent : Qt::white);
    QPainter painter(&pixels);
    renderer.render(&painter);
    painter.end();

    QBuffer file;
    if (!pixels.save(&file, png ? "png" : "jpeg", png ? -1 : kJpegQuality)) return std::nullopt;
    return file.data().toStdString();
}

}  // namespace qf
