/*
 * Times a fixed load of raster painting, by which the frame report divides its own timings. The
 * sprite is drawn once beforehand, so the rounds measure copying and blending alone.
 */
#include "floor.h"

#include <QImage>
#include <QPainter>

#include "figures.h"

namespace qf {

double measureFloor(QSize screen) {
    constexpr int kSprites = 40;
    constexpr int kSide = 200;
    constexpr int kRounds = 500;

    QImage backdrop(screen, QImage::Format_RGB32);
    backdrop.fill(Qt::cyan);
    QImage sprite(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    {
        QPainter painter(&sprite);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::magenta);
        painter.drawEllipse(sprite.rect());
    }

    QImage target(screen, QImage::Format_RGB32);
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        const Stopwatch watch;
        QPainter painter(&target);
        painter.drawImage(0, 0, backdrop);
        // Eight columns by five rows: sprite 39 lands at 1610, 840 and so still fits on a screen
        // of 1920 by 1080.
        for (int i = 0; i < kSprites; ++i) painter.drawImage(i % 8 * 230, i / 8 * 210, sprite);
        painter.end();
        times.push_back(watch.elapsedMs());
    }
    return percentile(times, 0.5);
}

}  // namespace qf
