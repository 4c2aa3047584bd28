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
constexpr Rect kWholeRig{-240, -180, 480, 640};
/// The front hair of the girl that hides the least of other items.
constexpr int kShortHair = 48;

/// What stands behind an item.
enum class Setting { Skin, Head, Body };

/// How the items of one folder are shown.
struct Look {
    std::string_view folder;
    Setting setting;
    /// What the tile shows of the rig at the least.
    Rect view;
    /// The folders whose items help to read the picture.
    std::array<std::string_view, 4> with{};
    /// How far the view grows to take in the whole item.
    Rect widestView = kWholeRig;
};

constexpr Rect kHeadView{-140, -150, 280, 272};
constexpr Rect kCropped{};

constexpr std::array kLooks{
    Look{"hair", Setting::Head, {-150, -168, 300, 300}, {"eyes", "lips"}},
    Look{"hair1", Setting::Body, kHeadView, {"eyes", "lips"}},
    Look{"hair2", Setting::Body, kHeadView, {"eyes", "lips", "hair1"}, {-240, -170, 480, 510}},
    Look{"headwear", Setting::Head, kHeadView, {"eyes", "lips", "hair", "hair1"}},
    Look{"face", Setting::Head, {-134, -118, 268, 236}, {"eyes", "nose", "lips"}},
    Look{"sticker", Setting::Head, {-104, -20, 208, 130}, {"eyes", "nose", "lips"}},
    Look{"lens", Setting::Head, {-125, -26, 250, 96}, {"eyes"}, {-150, -62, 300, 140}},
    Look{"ear", Setting::Head, {76, -4, 90, 90}, {}, {76, -60, 110, 196}},
    Look{"eyebrows", Setting::Skin, {-88, -48, 176, 88}, {"eyes"}},
    Look{"eyes", Setting::Skin, {-96, -16, 192, 80}},
    Look{"nose", Setting::Skin, kCropped},
    Look{"lips", Setting::Skin, kCropped},
    Look{"dress",
         Setting::Body,
         {-112, 104, 224, 344},
         {"eyes", "nose", "lips"},
         {-145, 104, 290, 350}},
    Look{"shoes", Setting::Body, {-64, 366, 128, 82}},
    Look{"accessory", Setting::Body, kCropped},
    Look{"neckwear", Setting::Body, kCropped},
    Look{"wings", Setting::Body, kCropped, {"eyes", "lips", "hair1"}},
    Look{"cape", Setting::Body, {-150, -165, 300, 610}, {"dress", "eyes", "lips", "hair"}},
};

/// Small items are not enlarged beyond this, so that their sizes still differ.
double closestZoom(Setting setting) {
    return setting == Setting::Skin ? 2 : 1.2;
}

/// The item that a category shows in the picture of another category's item; 0 for none.
int supportingItem(const Wardrobe& wardrobe, const Look& look, const Category& category) {
    if (category.number == wardrobe.face) {
        return look.setting == Setting::Skin ? 0 : category.items + 1;
    }
    if (std::ranges::count(look.with, category.folder) == 0) return 0;
    return category.folder == "hair1" ? kShortHair : 1;
}

std::shared_ptr<Sprite> picture(const Wardrobe& wardrobe, int item, const Look& look,
                                const Rect& tile) {
    auto layers = std::make_shared<Sprite>();
    Rect itemBounds;
    for (const PartLayer& layer : wardrobe.layers) {
        const Category& category = wardrobe.category(layer.category);
        if (layer.svgLayer == "body" && look.setting != Setting::Body) continue;
        const int shown =
            category.folder == look.folder ? item : supportingItem(wardrobe, look, category);
        if (shown == 0) continue;
        const Drawing drawing =
            Drawing::layer(wardrobe.fileOf(category.number, shown), layer.svgLayer);
        Shape& shape = layers->add<Shape>("", drawing);
        if (category.folder == look.folder) {
            itemBounds = itemBounds.united(drawing.bounds());
        } else if (look.setting == Setting::Skin) {
            // At full strength the eyes would outshine the eyebrows that they help to read.
            shape.setAlpha(0.3);
        }
    }

    const Rect view = look.view.united(itemBounds.intersected(look.widestView)).grown(2);
    const Rect room = tile.grown(-kPadding);
    const double fit = std::min(room.width / view.width, room.height / view.height);
    const double scale = std::min(fit, closestZoom(look.setting));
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

    setPosition(tile.centre());
    setMask({area, kCornerRadius});
    add<Fill>("", area, look.setting == Setting::Skin ? kSkin : paper, 1);
    decorateLater([=, this, &wardrobe, &look] {
        addChild(picture(wardrobe, item, look, area));
        add<Shape>("", Drawing::markup(area, ui::svgRect(area.grown(-kOutline / 2),
                                                         kCornerRadius - kOutline / 2,
                                                         ui::outlined(kOutline))));
    });
}

}  // namespace qf
