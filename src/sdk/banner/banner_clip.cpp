#include "sdk/banner/banner_clip.h"

#include <cmath>
#include <numbers>

#include "ui/widgets.h"

namespace qf {
namespace {

constexpr double kIconSide = McVorkeltBanner::kIconSide;
constexpr Point kIconCorner{-kIconSide / 2, 54};

Drawing art(std::string_view name) {
    return Drawing::file("sdk/" + std::string(name) + ".svg");
}

/// A decoration that plays once and then rests, so that the screen can be still. The pose is given
/// the share of the way, from 0 to 1.
std::shared_ptr<MovieClip> animation(int frames, const Drawing& drawing,
                                     const std::function<void(Shape&, double)>& pose) {
    auto clip = std::make_shared<MovieClip>(frames);
    clip->setMouseEnabled(false);
    Shape& shape = clip->add<Shape>("", drawing);
    clip->setPose([&shape, pose, frames](int frame) { pose(shape, (frame - 1.0) / (frames - 1)); });
    clip->addFrameScript(frames, [raw = clip.get()] { raw->stop(); });
    return clip;
}

void flyLoop(Shape& bee, double way) {
    const double turn = 2 * std::numbers::pi * way;
    bee.setPosition(112 + 9 * std::sin(2 * turn), 66 - 9 * std::sin(turn));
}

void twinkle(Shape& stars, double way) {
    stars.setAlpha(0.6 + 0.4 * std::cos(6 * std::numbers::pi * way));
}

void sweep(Shape& light, double way) {
    light.setX((2.4 * way - 1.2) * kIconSide);
}

/// The title's size is set for a small field, which is magnified to be readable.
TextField& addTitle(Sprite& banner) {
    auto& holder = banner.add<Sprite>("title");
    holder.setPosition(-128, 197);
    holder.setScale(1.4);
    return holder.adopt("txt", ui::field({0, 0, 256 / 1.4, 26}, 15));
}

Sprite& addIconHolder(Sprite& banner) {
    auto& holder = banner.add<Sprite>("icoCont");
    holder.setPosition(kIconCorner);
    holder.setMask({{0, 0, kIconSide, kIconSide}, 24});
    holder.add<Fill>("", Rect{0, 0, kIconSide, kIconSide}, ui::kLilac, 1.0);
    holder.addChild(ui::icon("gift", {kIconSide / 2, kIconSide / 2}, 92));
    banner.add<Shape>("", art("banner-icon-rim"), kIconCorner).setMouseEnabled(false);
    return holder;
}

/// The banner is shown small, so an arrow takes presses on all the room beside the icon.
Sprite& addArrow(Sprite& banner, std::string_view name, std::string_view icon, double x) {
    constexpr Rect kKey{0, 0, 56, 76};
    auto& arrow =
        banner.add<ui::IconButton>(name, Rect{x, 88, kKey.width, kKey.height}, ui::kMint, icon);
    arrow.add<Fill>("", Rect{-9.5, -30, kKey.width + 19, kKey.height + 60});
    return arrow;
}

TextField& addCardAndCaption(Sprite& banner) {
    banner.add<Shape>("", art("banner"));
    return banner.adopt("txtMG", ui::field({-108, 6, 216, 38}, 22));
}

}  // namespace

McVorkeltBanner::McVorkeltBanner()
    : txtMG(addCardAndCaption(*this)),
      txt(addTitle(*this)),
      icoCont(addIconHolder(*this)),
      osv(icoCont.adopt("osv", animation(16, art("banner-shine"), sweep))),
      btnLeft(addArrow(*this, "btnLeft", "left", -135.5)),
      btnRight(addArrow(*this, "btnRight", "right", 79.5)),
      fx(adopt("fx", animation(60, art("banner-stars"), twinkle))),
      bee(adopt("bee", animation(60, art("bee"), flyLoop))) {}

}  // namespace qf
