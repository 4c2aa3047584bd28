#pragma once

#include "game/wardrobe.h"
#include "runtime/display/movie_clip.h"

namespace qf {

/// One item on a tile, shown on a plain head or body where that helps. Its origin is the tile's
/// centre, and the item's file is not read before the tile comes into sight.
class Thumbnail : public MovieClip {
public:
    Thumbnail(Figure figure, int category, int item, const Rect& tile);

    /// The item number and the category, which the picker page's registration sets. 0 before that.
    int n = 0;
    int m = 0;
};

}  // namespace qf
