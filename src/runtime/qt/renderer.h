#pragma once

#include <QRegion>

#include "runtime/qt/scene.h"

namespace qf {

/// Keeps a target of pixels showing the stage, stretched to fill it, by painting only what changed.
class Renderer {
public:
    /// Looks at the stage and gives the pixels that no longer show it: none for a still screen, all
    /// for a new size.
    QRegion prepare(QSize size);
    /// Paints the region that `prepare` gave.
    void paint(QImage& target, const QRegion& damage);
    /// Makes the next `prepare` give the whole target.
    void forget() { size_ = {}; }

private:
    struct Painted {
        std::uint64_t appearance;
        QRect covered;
    };

    QRegion differenceTo(const std::vector<Painted>& next) const;

    QSize size_;
    std::optional<Scene> scene_;
    std::vector<Painted> painted_;
};

}  // namespace qf
