/*
 * Registers thumbnails with their item and category, makes the worn ones glow and turns a tap into
 * a change of the character's record. A new pick takes two steps: mouseDownWpFun notes it and
 * listens on the main clip, then aaUpHandler writes it when the release arrives there. Taking an
 * item off is done in the first step. The two flags carry the pick from one step to the other.
 */
#include "game/editor/picking.h"

#include <algorithm>

#include "game/clips/figure_clip.h"
#include "game/clips/glow.h"
#include "game/clips/thumbnail.h"
#include "game/main_clip.h"
#include "runtime/time/tween.h"

namespace qf {
namespace {

constexpr double kPopInStartScale = 0.5;
constexpr double kPopInMs = 1000;

}  // namespace

void Picking::wpFun(Figure figure, int first, int last, int category, Sprite& page) const {
    for (int number = first; number <= last; ++number) {
        auto& item = page.child<Thumbnail>(partName(number));
        item.n = number;
        item.m = category;
        item.setButtonMode(true);
        item.setMouseChildren(false);
        setGlow(item, main_.character(figure).personArray[category] == number);

        // Read before the item is shrunk, since this is where the tween ends: an item of scale 0.8
        // starts at 0.5 and settles at 0.8.
        const TweenTo ownSize{.scaleX = item.scaleX(), .scaleY = item.scaleY()};
        item.setScale(kPopInStartScale);
        tween(item, ownSize, kPopInMs, easeOutElastic);
    }
}

void Picking::markWornItems() const {
    const EditorPage* page = editorPageAt(main_.currentFrame());
    const Sprite* strip = page ? main_.panel().findChild<Sprite>("p.mc_clip1") : nullptr;
    if (!strip) return;
    const CharacterRecord& record = main_.character(page->figure).personArray;
    for (const auto& shelf : strip->children()) {
        if (!shelf->asSprite()) continue;
        for (const auto& child : shelf->asSprite()->children()) {
            // The cast to a reference throws on a mismatch, so a shelf may hold nothing but
            // thumbnails.
            auto& item = dynamic_cast<Thumbnail&>(*child);
            setGlow(item, record[item.m] == item.n);
        }
    }
}

void Picking::mouseDownWpFun(const MouseEvent& event) {
    auto* item = dynamic_cast<Thumbnail*>(event.target);
    // Number 0 cannot be picked, because in the record it means that nothing is worn.
    if (!item || item->n == 0) return;
    const Figure figure = main_.page().figure;
    const Wardrobe& wardrobe = wardrobeOf(figure);
    Character& character = main_.character(figure);
    const int category = item->m;

    // With 12 in the record, a tap on 12 writes 0 unless the category is among the kept ones; a
    // tap on 15 leaves 12 there until aaUpHandler writes 15.
    const bool worn = character.personArray[category] == item->n;
    const bool staysOn = worn && std::ranges::count(wardrobe.kept, category) > 0;
    if (!worn) {
        chooseNew(figure, *item);
    } else if (!staysOn) {
        character.personArray[category] = 0;
    }
    if (wardrobe.isRecolourable(category)) {
        main_.panel().gotoAndStop(main_.panel().totalFrames());
        // An item that stays on keeps its tint, so a save must still know of that colour.
        if (!staysOn) character.dropColour(category);
    }
    character.hzFlag = category;
    if (figure == Figure::Girl && category == kGirlEar) main_.ear_frame = item->n;
    // For a new pick this still draws the old record; the new item appears with the commit.
    main_.editor.displayPerson(figure);
}

void Picking::chooseNew(Figure figure, const Thumbnail& item) {
    mFlag_ = item.m;
    nFlag_ = item.n;
    if (figure == Figure::Girl && (item.m == kHair1 || item.m == kHair2)) {
        main_.liveFigure().sendHairHome();
    }
    main_.addEventListener(MouseEvent::MOUSE_UP, {this, &Picking::aaUpHandler});
}

void Picking::aaUpHandler() {
    // Removed first, so that one tap commits once and later releases change nothing.
    main_.removeEventListener(MouseEvent::MOUSE_UP, {this, &Picking::aaUpHandler});
    const Figure figure = main_.page().figure;
    CharacterRecord& record = main_.character(figure).personArray;
    record[mFlag_] = nFlag_;
    if (figure == Figure::Girl) {
        main_.editor.displayPerson(figure);
    } else {
        // The boy's second hair entry follows the first after every new pick. The redraw is silent
        // because the tap has already played the sound.
        record[kHair2] = record[kHair1];
        main_.editor.display2Person2(figure);
    }
}

}  // namespace qf
