/*
 * Renders an SVG at its default size into a temporary pixel buffer and returns it encoded as PNG
 * or JPEG, or none if any step fails.
 */
#include "runtime/display/svg_picture.h"

#include <sys/mman.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QScopeGuard>
#include <QSvgRenderer>

namespace qf {

std::optional<std::string> svgToPicture(std::string_view svg, PictureFormat format) {
    constexpr int kJpegQuality = 92;
    QSvgRenderer renderer(QByteArray(svg.data(), std::ssize(svg)));
    if (!renderer.isValid()) return std::nullopt;

    const bool png = format == PictureFormat::Png;
    const QSize size = renderer.defaultSize();
    // The heap would keep a freed picture's megabytes for each thread that ever drew one.
    const std::size_t length = sizeof(QRgb) * size.width() * size.height();
    void* pages = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // A picture without area also ends here, since a mapping of length 0 is refused.
    if (pages == MAP_FAILED) return std::nullopt;
    const auto unmap = qScopeGuard([&] { munmap(pages, length); });

    // The image borrows the pages without owning them. It is declared after the guard and so
    // destroyed before they are unmapped.
    QImage pixels(static_cast<uchar*>(pages), size.width(), size.height(),
                  png ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // JPEG has no transparency, so its unpainted parts become white.
    pixels.fill(png ? Qt::transparent : Qt::white);
    QPainter painter(&pixels);
    renderer.render(&painter);
    painter.end();

    QBuffer file;
    if (!pixels.save(&file, png ? "png" : "jpeg", png ? -1 : kJpegQuality)) return std::nullopt;
    return file.data().toStdString();
}

}  // namespace qf
