/*
 * Lays out the house advert inside the panel from a template and a game. The frame's rectangle is
 * worked out first, and the creative, the frame picture, the close button and the extra elements
 * are all placed against it. Pictures come through the shared loader, by names chosen for the
 * screen's ratio. A spare close button stands ready in the top right corner and is shown or hidden
 * by a separate check, which can be repeated at any time after the layout.
 */
#include "sdk/interstitial/advert_panel.h"

#include "runtime/core/strings.h"
#include "runtime/io/loose_json.h"
#include "sdk/interstitial/additional_elements.h"
#include "sdk/panel_geometry.h"

namespace qf {
namespace {

using loose::field;

/// The frame overlaps the creative by this much on every side.
constexpr double kInset = 2;
/// A close picture of which less is in sight counts as missing.
constexpr double kSmallestClose = 24;
// Distance of the spare button from the panel's top and right edges.
constexpr double kSpareCloseMargin = 16;

struct Stretch {
    double start;
    double length;
};

/// The frame's extent on one axis. `farEnd` is the alignment that pushes it right or down.
Stretch frameAlong(double room, const Json& fill, const Json& offset, const Json& align,
                   const char* farEnd) {
    const double percent = loose::number(fill, 100);
    // The room that the frame leaves free. At 80 percent of 800 it is 160, so the frame is 640
    // long and starts at 0, 80 or 160 before the offset is added. Above 100 percent it turns
    // negative, and a centred frame sticks out equally on both sides.
    const double slack = room * (1 - percent / 100);
    const double shift = align == "center" ? slack / 2 : align == farEnd ? slack : 0;
    return {loose::number(offset) + shift, static_cast<double>(toInt32(room * percent / 100))};
}

Rect frameArea(const Json& layout) {
    const Stretch x = frameAlong(DEFAULT_MC_WIDTH, field(layout, "fill_width"),
                                 field(layout, "x_offset"), field(layout, "x_align"), "right");
    const Stretch y = frameAlong(DEFAULT_MC_HEIGHT, field(layout, "fill_height"),
                                 field(layout, "y_offset"), field(layout, "y_align"), "bottom");
    return {x.start, y.start, x.length, y.length};
}

void showIn(Bitmap& object, const Rect& area, PicLoader& pictures, const std::string& name) {
    object.setPosition(area.x, area.y);
    pictures.replaceBmd(object, toInt32(area.width), toInt32(area.height), name);
}

}  // namespace

// The members are built in the order of their declaration, which also sets the order of the
// layers: the extra elements come after the template's close button, and the spare button comes
// last.
AdvertPanel::AdvertPanel(PicLoader& pictures, ScreenRatio ratio, const Callback& onCreative,
                         const Callback& onClose)
    : pictures_(pictures),
      ratio_(ratio),
      creative_(addPressable("creative", onCreative)),
      frame_(add<Bitmap>("frame")),
      close_(addPressable("close", onClose)),
      elements_(add<Sprite>("elements")),
      spareClose_(addPressable("spareClose", onClose)) {
    // The frame covers the creative, so it must not take the presses meant for it.
    frame_.setMouseEnabled(false);
    pictures_.replaceBmd(spareClose_, PicLoader::kOwnSize, PicLoader::kOwnSize,
                         ratio_.defaultPicture("close"));
    // Needs the width of the picture, so the picture is set first.
    spareClose_.setPosition(DEFAULT_MC_WIDTH - spareClose_.width() - kSpareCloseMargin,
                            kSpareCloseMargin);
}

void AdvertPanel::applyTemplate(const Json& layout, const Json& game) {
    const Rect frame = frameArea(layout);
    showIn(creative_, frame.grown(-kInset), pictures_,
           ratio_.nearestCreative(field(game, "creative_set")));
    showIn(frame_, frame, pictures_, pictureName(field(layout, "pic_frame"), "frame"));
    // The frame picture is stretched to the full rectangle; the creative is only requested at its
    // size.
    frame_.setWidth(frame.width);
    frame_.setHeight(frame.height);
    placeClose(layout, frame);

    // The previous template's elements go first, or they would pile up with each new layout.
    elements_.removeChildren();
    for (const Json& entry : loose::entries(field(layout, "additional_elements"))) {
        if (auto element = makeAdditionalElement(entry, frame, pictures_)) {
            elements_.addChild(std::move(element));
        }
    }
}

void AdvertPanel::keepClosable() {
    // The sprite that holds the picture is never moved or scaled here, so the picture's own matrix
    // already leads to panel coordinates.
    const Rect inSight = close_.matrix().map(close_.bounds()).intersected(kPanelRect);
    // Both sides must show enough: a button 40 by 40 with only 20 of its width inside the panel
    // fails, although its full height is in sight.
    const bool reachable = inSight.width >= kSmallestClose && inSight.height >= kSmallestClose;
    // One that outgrows the panel is no button, and may be too large even to take a press.
    const bool fits = close_.width() <= kPanelRect.width && close_.height() <= kPanelRect.height;
    spareClose_.setVisible(!reachable || !fits);
}

// The sprite takes the press, but the picture inside is returned, so callers place and scale the
// picture and the pressable area follows it.
Bitmap& AdvertPanel::addPressable(std::string_view name, const Callback& onPress) {
    auto& holder = add<Sprite>(name);
    holder.setButtonMode(true);
    holder.addEventListener(MouseEvent::MOUSE_DOWN, {this, onPress});
    return holder.add<Bitmap>("picture");
}

std::string AdvertPanel::pictureName(const Json& choice, std::string_view kind) const {
    // Only a list offers a choice by ratio; anything else, a missing field included, falls back to
    // the default picture of that kind.
    return choice.is_array() ? ratio_.findNearestRatioJpg(choice) : ratio_.defaultPicture(kind);
}

void AdvertPanel::placeClose(const Json& layout, const Rect& frame) {
    // A scale of 0 counts as not given, so it cannot shrink the button to nothing.
    if (const double percent = loose::number(field(layout, "btn_close_scale")); percent != 0) {
        close_.setScale(percent / 100);
    }
    pictures_.replaceBmd(close_, PicLoader::kOwnSize, PicLoader::kOwnSize,
                         pictureName(field(layout, "pic_btn_close"), "close"));
    const double across = loose::number(field(layout, "btn_close_x"), 100) / 100;
    const double down = loose::number(field(layout, "btn_close_y")) / 100;
    // Centres the button on its point, which is the frame's top right corner unless the template
    // says otherwise. A frame starting at 80 and 640 wide puts the centre at 720, so a button 40
    // wide gets x = 700. The scale and the picture must be set before, as both affect the width.
    close_.setPosition(frame.x + frame.width * across - close_.width() / 2,
                       frame.y + frame.height * down - close_.height() / 2);
}

}  // namespace qf
