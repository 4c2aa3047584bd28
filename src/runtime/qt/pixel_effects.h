#pragma once

#include <QImage>

#include "runtime/core/geometry.h"
#include "runtime/display/effects.h"

namespace qf {

void applyColorTransform(QImage& raster, const ColorTransform& transform);

/// How many pixels the filter reaches beyond its object, at `scale` pixels to the stage unit.
int filterMargin(const Filter& filter, Point scale);

/// The raster must already have the filter's margin around the object.
void applyFilter(QImage& raster, const Filter& filter, Point scale);

}  // namespace qf
