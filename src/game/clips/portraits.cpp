/*
 * Dresses ready-made figures for the menu and for the character cards. Both go through
 * addPortrait, which shows a record on a new FigureClip, tints the listed categories, then scales
 * the figure and places it by its soles. The menu puts its pair into one sprite, so that a single
 * alpha governs both.
 */
#include "game/clips/portraits.h"

#include <map>

#include "game/clips/figure_clip.h"
#include "ui/style.h"

namespace qf {
namespace {

/// A ready-made character.
struct Portrait {
    Figure figure;
    CharacterRecord record;
    /// By category.
    std::map<int, Rgb> colours;
};

/// How far the soles lie below the centre of the head.
constexpr double kSoles = 440;

constexpr Rect kCard{0, 0, 360, 540};

void addPortrait(Sprite& parent, const Portrait& portrait, Point soles, double scale) {
    auto& person = parent.add<FigureClip>("", portrait.figure);
    person.show(portrait.record);
    for (const auto& [category, colour] : portrait.colours) {
        person.tint(category, ColorTransform::solid(colour));
    }
    // A clip is placed by its origin, so the scaled way down to the soles is taken off the target.
    // At scale 0.9 the soles lie 440 * 0.9 = 396 below the head's centre, which therefore comes to
    // y = 676 - 396 = 280.
    const Point head = person.wardrobe().headCentre;
    person.setScale(scale);
    person.setPosition(soles.x - head.x * scale, soles.y - (head.y + kSoles) * scale);
    // One picture fades without its layers showing through each other.
    person.setFlattened(true);
}

}  // namespace

MenuBackdrop::MenuBackdrop() {
    const Portrait girl{Figure::Girl,
                        {15, 3, 4, 2, 0, 1, 0, 0, 1, 4, 1, 2, 1, 2, 1, 0},
                        {{1, 0x3f2a22}, {2, 0x3f2a22}}};
    const Portrait boy{Figure::Boy, {15, 2, 2, 2, 1, 1, 1, 2, 0, 0, 1, 1, 1, 0, 0, 0}, {}};
    add<Shape>("", Drawing::file("screens/menu.svg"));
    auto& children = add<Sprite>("person_mc");
    children.setAlpha(0);
    addPortrait(children, girl, {190, 676}, 0.9);
    addPortrait(children, boy, {1090, 676}, 0.9);
}

CharacterButton::CharacterButton(Figure figure)
    : Button(ui::buttonLooks(kCard.width, kCard.height,
                             figure == Figure::Girl ? ui::kPink : ui::kSky)) {
    const Portrait girl{Figure::Girl, {15, 1, 1, 1, 1, 1, 0, 0, 1, 2, 1, 1, 1, 1, 0, 0}, {}};
    const Portrait boy{Figure::Boy, {15, 1, 1, 1, 1, 2, 1, 1, 0, 0, 1, 0, 3, 0, 0, 0}, {}};
    const bool isGirl = figure == Figure::Girl;
    // The cards span 250 to 610 and 670 to 1030, which leaves 60 between them.
    setPosition(isGirl ? 250 : 670, 136);
    addPortrait(*this, isGirl ? girl : boy, {kCard.width / 2, 506}, 0.8);
}

}  // namespace qf
