/*
 * Stacks the logo, captions and bar; Loader_txt is adopted after loadbar because it lies within
 * the bar's area and must be drawn over it.
 */
#include "game/clips/preloader_content.h"

#include "ui/progress_bar.h"
#include "ui/widgets.h"

namespace qf {

PreloaderContent::PreloaderContent() : MovieClip(2) {
    add<Shape>("", Drawing::file("screens/title.svg"), Point{640, 230});
    adopt("loading", ui::field({340, 410, 600, 64}, 40));
    add<ui::ProgressBar>("loadbar", Rect{340, 486, 600, 56});
    adopt("Loader_txt", ui::field({540, 496, 200, 40}, 26));
    adopt("wait", ui::field({340, 556, 600, 48}, 26));
}

}  // namespace qf
