#pragma once

#include <QImage>

#include "runtime/qt/renderer.h"

namespace qf {

/// Stands in for the window: a picture that the renderer keeps showing the stage of one run.
class Canvas {
public:
    explicit Canvas(QSize size) : picture_(size, QImage::Format_RGB32) {}

    void paint();
    /// Throws when painting only what changed has left another picture than painting everything.
    void checkAgainstAFreshPainting();

private:
    Renderer renderer_;
    QImage picture_;
};

}  // namespace qf
