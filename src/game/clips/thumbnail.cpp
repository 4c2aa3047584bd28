#include "game/clips/thumbnail.h"

#include <algorithm>

#include "runtime/display/shape.h"
#include "ui/style.h"

namespace qf {
namespace {

constexpr double kCornerRadius = 14;
constexpr double kOutline = 2.5;
constexpr double kPadding = 5;
/// The skin of the plain figure, for parts that are shown without it.
constexpr Rgb kSkin = 0xfbdcc2;
constexpr Rgb kPaleLilac = 0xf3eafb;
constexpr Rgb kPaleSky = 0xe6f2fd;

/// What stands behind an item.
enum class Setting { Skin, Head, Body };

/// How the items of one folder are shown.
struct Look {
    std::string_view folder;
    Setting setting;
    /// What the tile shows of the rig. An empty one crops to the item.
    Rect view;
    /// The folders whose first item helps to read the picture.
    std::array<std::string_view, 3> with{};
};

constexpr Rect kHeadView{-150, -168, 300, 300};
constexpr Rect kHairView{-165, -168, 330, 330};

constexpr std::array kLooks{
    Look{"hair", Setting::Head, kHeadView, {"eyes", "lips"}},
    Look{"hair1", Setting::Head, kHairView, {"eyes", "lips"}},
    Look{"hair2", Setting::Head, {-205, -165, 410, 440}, {"eyes", "lips"}},
    Look{"headwear", Setting::Head, {-160, -170, 320, 270}, {"eyes", "lips"}},
    Look{"face", Setting::Head, {-134, -118, 268, 236}, {"eyes", "lips"}},
    Look{"sticker", Setting::Head, {-104, -20, 208, 130}, {"eyes"}},
    Look{"lens", Setting::Head, {-125, -30, 250, 100}, {"eyes"}},
    Look{"ear", Setting::Head, {62, -22, 110, 130}},
    Look{"eyebrows", Setting::Skin, {-90, -58, 180, 60}},
    Look{"eyes", Setting::Skin, {-98, -16, 196, 80}},
    Look{"nose", Setting::Skin, {}},
    Look{"lips", Setting::Skin, {}},
    Look{"dress", Setting::Body, {-116, 112, 232, 336}},
    Look{"shoes", Setting::Body, {-68, 352, 136, 96}},
    Look{"accessory", Setting::Body, {}},
    Look{"neckwear", Setting::Body, {}},
    Look{"wings", Setting::Body, {}},
    Look{"cape", Setting::Body, {}},
};

/// The largest scale of an item that is cropped to its own bounds.
double closestZoom(Setting setting) {
    return setting == Setting::Skin ? 2 : 1.2;
}

/// The item that a category shows in the picture of another category's item; 0 for none.
int supportingItem(const Wardrobe& wardrobe, const Look& look, const Category& category) {
    if (category.number == wardrobe.face)
        return look.setting == Setting::Skin ? 0 : category.items + 1;
    return std::ranges::count(look.with, category.folder) > 0 ? 1 : 0;
}

std::shared_ptr<Sprite> picture(const Wardrobe& wardrobe, int number, int item, const Look& look,
                                const Rect& tile) {
    auto layers = std::make_shared<Sprite>();
    for (const PartLayer& layer : wardrobe.layers) {
        const Category& category = wardrobe.category(layer.category);
        if (layer.svgLayer == "body" && look.setting != Setting::Body) continue;
        if (layer.svgLayer == "main" && category.number == wardrobe.face && look.folder == "dress")
            continue;
        const int shown =
            category.folder == look.folder ? item : supportingItem(wardrobe, look, category);
        if (shown == 0) continue;
        layers->add<Shape>("",
                           Drawing::layer(wardrobe.fileOf(category.number, shown), layer.svgLayer));
    }

    const bool cropped = look.view.empty();
    const Rect view = cropped
                          ? Drawing::layer(wardrobe.fileOf(number, item), "main").bounds().grown(4)
                          : look.view;
    const Rect room = tile.grown(-kPadding);
    const double fit = std::min(room.width / view.width, room.height / view.height);
    const double scale = cropped ? std::min(fit, closestZoom(look.setting)) : fit;
    layers->setScale(scale);
    layers->setPosition(-view.centre().x * scale, -view.centre().y * scale);
    return layers;
}

}  // namespace

Thumbnail::Thumbnail(Figure figure, int category, int item, const Rect& tile) {
    const Wardrobe& wardrobe = wardrobeOf(figure);
    const Look& look =
        *std::ranges::find(kLooks, wardrobe.category(category).folder, &Look::folder);
    const Rect area{-tile.width / 2, -tile.height / 2, tile.width, tile.height};
    const Rgb paper = figure == Figure::Girl ? kPaleLilac : kPaleSky;

    setPosition(tile.centre().x, tile.centre().y);
    setMask({area, kCornerRadius});
    add<Fill>("", area, look.setting == Setting::Skin ? kSkin : paper, 1);
    decorateLater([=, this, &wardrobe, &look] {
        addChild(picture(wardrobe, category, item, look, area));
        add<Shape>("", Drawing::markup(area, ui::svgRect(area.grown(-kOutline / 2),
                                                         kCornerRadius - kOutline / 2,
                                                         ui::outlined(kOutline))));
    });
}

}  // namespace qf
