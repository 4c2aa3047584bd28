#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/qt/content.h"

namespace qf {

struct Recipe;

/// One step of painting a frame: a cached raster to copy, or content to paint directly.
struct Layer {
    /// Names the raster, or the direct content.
    Fingerprint picture;
    /// Exactly one of these two is set.
    std::shared_ptr<const Recipe> recipe;
    std::shared_ptr<const Content> direct;
    /// From the raster's pixels, or the direct content's coordinates, to the target's pixels.
    Matrix placement;
    double opacity = 1;
    /// The target's pixels that the layer may touch.
    QRect covered;

    /// Equal for layers that put the same pixels in the same place.
    std::uint64_t appearance() const {
        return Fingerprint(picture).add(placement).add(opacity).add(covered).value();
    }
};

/// How to make a raster when the cache lacks it.
struct Recipe {
    /// The pixels of the layers that the raster holds.
    QRect area;
    std::vector<Layer> layers;
    /// Works on the painted raster. May be empty.
    std::function<void(QImage&)> finish;
};

}  // namespace qf
