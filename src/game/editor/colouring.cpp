/*
 * Gives the figure's current part a colour taken from the palette, and leads back from the colour
 * page to that part's tab. Both paths read the part from the character's hzFlag and stop early
 * when the wardrobe does not let it be recoloured.
 */
#include "game/editor/colouring.h"

#include <algorithm>

#include "game/clips/figure_clip.h"
#include "game/clips/palette.h"
#include "game/main_clip.h"
#include "runtime/display/image.h"

namespace qf {

void Colouring::color_P(const MouseEvent& event) {
    Image sample(colorSize, colorSize, 0xffffff);
    sample.draw(*event.currentTarget);
    const Point spot = main_.panel().globalToLocal(event.position);
    brackShap(sample.pixel(static_cast<int>(spot.x), static_cast<int>(spot.y)));
}

void Colouring::brackShap(Rgb colour) {
    main_.sounds.play(Tan1_snd);
    const Figure figure = main_.page().figure;
    Character& character = main_.character(figure);
    // The sound has played by now, so a part that cannot be recoloured is still heard but keeps
    // its colour.
    if (!wardrobeOf(figure).isRecolourable(character.hzFlag)) return;
    character.colours[character.hzFlag] = {.get_color = colour, .load_value = false};
    main_.liveFigure().tint(character.hzFlag, ColorTransform::solid(colour));
}

void Colouring::mouseHandler() {
    const EditorPage& page = main_.page();
    const int category = main_.character(page.figure).hzFlag;
    // Only a part that the palette recolours leads back; any other stays on the colour page.
    if (!wardrobeOf(page.figure).isRecolourable(category)) return;
    const auto tab = std::ranges::find(page.tabs, category, &Tab::category);
    // Tabs are indexed from 0 and frames from 1: the tab at index 2 opens frame 3.
    if (tab != page.tabs.end()) {
        main_.panel().gotoAndStop(static_cast<int>(tab - page.tabs.begin()) + 1);
    }
}

}  // namespace qf
