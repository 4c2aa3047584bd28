#pragma once

#include <variant>
#include <vector>

#include "runtime/display/image.h"

namespace qf {

using ObjectList = std::vector<Weak<DisplayObject>>;

/// Hides the objects and gives those that were visible, for `showAgain`.
ObjectList hideAll(const ObjectList& objects);
void showAgain(const ObjectList& hidden);

/// How the next object of a print list is drawn.
struct PrintParameters {
    double scalePercent = 100;
    int dx = 0;
    int dy = 0;
    /// Without this, the parameters hold for wallpapers only.
    bool alsoInGallery = false;
};

using PrintList = std::vector<std::variant<PrintParameters, Weak<DisplayObject>>>;

enum class ShotMode { Gallery, Wallpaper };

/// Draws the list on black. The stage's height fills the picture's and proportions are kept, so a
/// wider picture has a black band on its right and a narrower one loses the scene's right edge.
Image drawPrintList(const PrintList& list, ShotMode mode, int width, int height);

}  // namespace qf
