#pragma once

#include <QRegion>

#include "runtime/qt/scene.h"

namespace qf {

/// Keeps a target of pixels showing the stage, stretched to fill it, by painting only what changed.
class Renderer {
public:
    /// Looks at the stage and gives the pixels that no longer show it: none for a still screen, all
    /// for a new size. A screen that stays still is used for tidying up.
    QRegion prepare(QSize size);
    /// Paints the region that `prepare` gave.
    void paint(QImage& target, const QRegion& damage);
    /// Makes the next `prepare` give the whole target.
    void forget() { size_ = {}; }

private:
    struct Painted {
        std::uint64_t appearance;
        std::uint64_t picture;
        QRect covered;
    };

    QRegion differenceTo(const std::vector<Painted>& next) const;
    Matrix view() const;
    /// Marks the rasters of what is shown, and of what is about to be, as in sight.
    void keepRasters() const;
    /// Rasterises what a press may show next, and frees the memory of all that is out of sight.
    void tidyUp();

    QSize size_;
    std::optional<Scene> scene_;
    std::vector<Painted> painted_;
    std::vector<std::uint64_t> awaitedPictures_;
    std::optional<double> tidyAtMs_;
    /// Since the last tidying.
    bool paintedAll_ = false;
};

}  // namespace qf
