/*
 * Hides and restores display objects around a shot, and draws a print list into an image. In the
 * list, an entry of parameters applies to the next object alone.
 */
#include "game/export/screenshot.h"

#include <utility>

#include "runtime/display/stage.h"

namespace qf {

ObjectList hideAll(const ObjectList& objects) {
    ObjectList hidden;
    for (const auto& object : objects) {
        // Objects already hidden are left out, so showing the list again does not reveal them.
        if (!object || !object->visible()) continue;
        object->setVisible(false);
        hidden.push_back(object);
    }
    return hidden;
}

void showAgain(const ObjectList& hidden) {
    for (const auto& object : hidden) {
        if (object) object->setVisible(true);
    }
}

Image drawPrintList(const PrintList& list, ShotMode mode, int width, int height) {
    const double scaleX = static_cast<double>(width) / kStageWidth;
    const double scaleY = static_cast<double>(height) / kStageHeight;
    Image picture(width, height, 0x000000);
    PrintParameters pending;
    for (const auto& entry : list) {
        if (const auto* parameters = std::get_if<PrintParameters>(&entry)) {
            const bool apply = mode == ShotMode::Wallpaper || parameters->alsoInGallery;
            // In a gallery shot, wallpaper-only parameters become the defaults: 100 percent and no
            // offset.
            pending = apply ? *parameters : PrintParameters{};
            continue;
        }
        // Taken before the null check, so a vanished object uses up its parameters and the next
        // one does not inherit them.
        const PrintParameters used = std::exchange(pending, {});
        const auto& object = std::get<Weak<DisplayObject>>(entry);
        if (!object) continue;
        const Point at{(object->x() + used.dx) * scaleX, (object->y() + used.dy) * scaleY};
        const double scale = scaleY * used.scalePercent / 100;
        picture.draw(*object, Matrix::placing(at, scale, scale));
    }
    return picture;
}

}  // namespace qf
