/*
 * Puts the promotion banner up when the slot enters the stage and hides it when the slot leaves.
 * The slot's size, scale included, is compared with a reference placement, and the reference
 * geometry is stretched to match before the banner is asked for.
 */
#include "sdk/banner/banner_slot.h"

#include <cmath>

#include "runtime/core/dispatch.h"
#include "runtime/core/strings.h"
#include "runtime/display/shape.h"
#include "sdk/banner/banner_layout.h"
#include "sdk/vor_kelt.h"

namespace qf {

Vorkelt::Vorkelt(double width, double height)
    : button_(add<Fill>("vorkelt_btn", Rect{0, 0, width, height})) {
    button_.setVisible(false);
    addEventListener(Event::ADDED_TO_STAGE, {this, &Vorkelt::showBanner});
    addEventListener(Event::REMOVED_FROM_STAGE, {this, [] { VorKelt::hide(); }});
}

void Vorkelt::setVisible(bool visible) {
    debugLog("[vorkelt] set visible " + flagText(visible));
    MovieClip::setVisible(visible);
}

void Vorkelt::showBanner() {
    // The slot keeps the size it was placed at, but passes no scale on to the banner.
    const Rect area{0, 0, button_.width() * scaleX(), button_.height() * scaleY()};
    // The scale now lives in the button's size, so a second showing works out the same area: 200
    // wide at scale 1.5 becomes 300 at scale 1.
    setScale(1);
    button_.setWidth(area.width);
    button_.setHeight(area.height);

    const BannerPlacement reference = referencePlacement(area.width > area.height);
    const double ratioWidth = area.width / reference.area.width;
    const double ratioHeight = area.height / reference.area.height;
    const Rect& inner = reference.container;
    // Widths and heights stretch by separate ratios and round down to whole units.
    const Rect container{std::floor(inner.x * ratioWidth), std::floor(inner.y * ratioHeight),
                         std::floor(inner.width * ratioWidth),
                         std::floor(inner.height * ratioHeight)};
    VorKelt::show({reference.type, area, container, std::floor(reference.thumbSize * ratioHeight)},
                  *this);
}

}  // namespace qf
