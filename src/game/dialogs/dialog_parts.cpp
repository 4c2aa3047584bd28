/*
 * Builds two pieces that dialogs share: a round badge with an icon, drawn from vector markup, and
 * a backing laid beneath a dialog's other children.
 */
#include "game/dialogs/dialog_parts.h"

#include "ui/widgets.h"

namespace qf {

std::shared_ptr<Sprite> medal(std::string_view iconName, Point centre, double diameter, Rgb fill) {
    const double radius = diameter / 2;
    const Rect disc{-radius, -radius, diameter, diameter};
    const std::string elements =
        ui::svgRect(disc.grown(-2), radius, ui::inked(fill, 3.5)) +
        ui::svgRect(disc.grown(-0.1 * diameter), radius, ui::flat(ui::kWhite, 0.6));
    auto made = std::make_shared<Sprite>();
    made->setPosition(centre);
    made->add<Shape>("", Drawing::markup(disc, elements));
    made->addChild(ui::icon(iconName, {}, 0.62 * diameter));
    return made;
}

void makeModal(Sprite& dialog) {
    const auto backing = ui::modalBacking();
    // Cancels the dialog's own offset, so the position must be final before this call.
    backing->setPosition(-dialog.x(), -dialog.y());
    dialog.addChildAt(backing, 0);
}

}  // namespace qf
