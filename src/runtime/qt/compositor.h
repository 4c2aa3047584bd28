#pragma once

#include <optional>

#include <QRegion>

#include "runtime/qt/layer.h"

namespace qf {

/// Paints the layers in order within a region of the target, on a ground of one colour or else on
/// what is there. It first makes the rasters that the cache lacks. All this is shared among
/// threads, and the pixels do not depend on how many there are.
void composite(QImage& target, const QRegion& region, const std::vector<Layer>& layers,
               std::optional<QColor> ground = {});

/// Only makes the layers' rasters, so that they are at hand later.
void makeRasters(const std::vector<Layer>& layers);

}  // namespace qf
