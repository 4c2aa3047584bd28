/*
 * Keeps the girl's record in the quick-save file through the shared exporter, and brings it back
 * on a press of the load button.
 */
#include "game/export/quick_save.h"

#include <algorithm>

#include "game/export/gallery_wallpaper.h"
#include "game/main_clip.h"

namespace qf {

void QuickSave::enterPage() {
    GalleryWallpaper& exporter = GalleryWallpaper::instance();
    exporter.e_gameTitle("Quillfen");
    exporter.start();
    main_.child("btnSave").addEventListener(MouseEvent::MOUSE_DOWN, {this, &QuickSave::onSaveBtn});
    main_.child("btnLoad").addEventListener(MouseEvent::MOUSE_DOWN, {this, &QuickSave::onLoadBtn});
}

void QuickSave::onSaveBtn() {
    Sounds::onBtnSfx();
    const CharacterRecord& record = main_.character(Figure::Girl).personArray;
    GalleryWallpaper::instance().e_saveArr({record.begin(), record.end()});
}

void QuickSave::onLoadBtn() {
    Sounds::onBtnSfx();
    Character& girl = main_.character(Figure::Girl);
    CharacterRecord& record = girl.personArray;
    const std::vector<int> stored = GalleryWallpaper::instance().e_loadArr();
    // The size test comes first: it stops an empty result before front() is called, and keeps the
    // copy and the category lookups in range.
    if (stored.size() == record.size() && stored.front() == kNewCharacter.front()) {
        for (const ColourTarget& target : wardrobeOf(Figure::Girl).colourTargets) {
            const int category = target.category;
            // Compared before the copy, which would make the two records equal. Only a category
            // whose part changes has its colour dropped.
            if (stored[category] != record[category]) girl.dropColour(category);
        }
        std::ranges::copy(stored, record.begin());
    }
    main_.editor.displayPerson(Figure::Girl);
}

}  // namespace qf
