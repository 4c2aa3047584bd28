#pragma once

#include "runtime/display/sprite.h"

namespace qf {

/// The side of the palette, and of the square in which a click on it is sampled.
inline constexpr int colorSize = 450;

/// Swatches that fill the square without gaps or outlines, since a click reads the pixel.
class Palette : public Sprite {
public:
    Palette();
};

}  // namespace qf
