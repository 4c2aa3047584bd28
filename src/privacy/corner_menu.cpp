/*
 * Builds a small panel of one or two buttons and sets it into a corner of the stage. The
 * constructor just assembles the clips; the rest waits for ADDED_TO_STAGE, because the corner is
 * chosen from a global position. setUp() then picks the corner, places the clip, fills the slots
 * with the buttons that PrivacyPolicy hands out and starts watch(), which takes the menu down once
 * the host has moved on.
 */
#include "privacy/corner_menu.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "privacy/privacy_policy.h"
#include "runtime/display/stage.h"
#include "runtime/time/scheduler.h"
#include "ui/widgets.h"

namespace qf {
namespace {

constexpr Rect kButton{0, 0, 84, 84};
constexpr double kPadding = 11;

/// From the stage's middle towards corners 1 to 4, which run clockwise from the top left.
constexpr std::array<Point, 4> kOutwards{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};

// Coordinates are cut to whole numbers first, and a point on either middle line counts as corner
// 1. With the middle at (400, 300), (400.7, 500) gives 1 and (401, 500) gives 3.
int cornerOf(Point point) {
    const Point middle = kStageRect.centre();
    const double x = std::trunc(point.x);
    const double y = std::trunc(point.y);
    if (x == middle.x || y == middle.y) return 1;
    if (y < middle.y) return x < middle.x ? 1 : 2;
    return x > middle.x ? 3 : 4;
}

/// Frame 2c - 1 is the panel of corner c with one button, and frame 2c with both. The panel
/// reaches from its origin towards the stage's middle.
std::shared_ptr<MovieClip> makePanel() {
    auto panel = std::make_shared<MovieClip>(8);
    auto& plate = panel->add<Shape>("");
    const std::array slots{&panel->add<Sprite>("btnPrv"), &panel->add<Sprite>("btnCns")};
    for (Sprite* slot : slots) slot->add<Fill>("placeholder", kButton);

    // Frame 3 belongs to corner 2, outwards (1, -1). Slot 0 lies 11 + 42 = 53 from the origin both
    // ways, so its box runs from x -95 to -11 and y 11 to 95. Grown by the padding, the plate
    // touches the origin itself.
    panel->setPose([&plate, slots](int frame) {
        const Point outwards = kOutwards.at((frame - 1) / 2);
        const auto boxOf = [&](int slot) {
            const double across = kPadding + kButton.width / 2 + slot * (kButton.width + kPadding);
            const double down = kPadding + kButton.height / 2;
            return Rect{-outwards.x * across - kButton.width / 2,
                        -outwards.y * down - kButton.height / 2, kButton.width, kButton.height};
        };
        for (const int slot : {0, 1}) slots.at(slot)->setPosition(boxOf(slot).x, boxOf(slot).y);
        // On an odd frame the first box is united with itself, so the plate covers one button.
        const Rect used = boxOf(0).united(boxOf(frame % 2 == 0 ? 1 : 0));
        plate.setDrawing(ui::plate(used.grown(kPadding), ui::kCream, 34, 4));
    });
    return panel;
}

void fillSlot(Sprite& slot, const std::shared_ptr<Sprite>& button) {
    slot.removeChildren();
    slot.addChild(button);
}

}  // namespace

std::shared_ptr<Sprite> makeCornerButton(std::string_view name, Rgb fill, std::string_view icon) {
    auto button = std::make_shared<ui::IconButton>(kButton, fill, icon);
    button->setName(name);
    return button;
}

BtnConfigMc::BtnConfigMc(MovieClip& host)
    : host_(&host),
      btnConfig_(add<Sprite>("corner")),
      menu_(btnConfig_.adopt("menu", makePanel())),
      gear_(btnConfig_.add<Fill>("btnConfig", Rect{-34, -34, 68, 68})) {
    gear_.setVisible(false);
    addEventListener(Event::ADDED_TO_STAGE, {this, &BtnConfigMc::setUp});
}

void BtnConfigMc::setUp() {
    // Removed first, so that a later arrival on the stage, such as addChild() below might cause,
    // does not set the menu up twice.
    removeEventListener(Event::ADDED_TO_STAGE, {this, &BtnConfigMc::setUp});
    const int corner = cornerOf(btnConfig_.localToGlobal({}));
    menu_.gotoAndStop(2 * corner - 1);
    place(corner);

    const PrivacyPolicy& policy = PrivacyPolicy::INS();
    fillSlot(menu_.child("btnPrv"), policy.btnMainPrivacy());
    fillSlot(menu_.child("btnCns"), policy.btnMainConsent());
    host_->addChild(shared_from_this());
    hostFrame_ = host_->currentFrame();
    addTick({this, &BtnConfigMc::watch});
    // The consent button's horizontal scale serves as its switch: CtrlEU starts it at 0. Above 0,
    // the panel steps from frame 2c - 1 to 2c and gets room for both.
    if (policy.btnMainConsent()->scaleX() > 0) menu_.nextFrame();
}

// With the magnet on, the menu is first thrown far out past its corner, and the clamp below then
// pulls the clip back to the edge. Without it, the clamp alone applies.
void BtnConfigMc::place(int corner) {
    const PrivacyPolicy& policy = PrivacyPolicy::INS();
    if (policy.btnConfigMagnetCorner) {
        constexpr double kFarAway = 5000;
        const Point outwards = kOutwards.at(corner - 1);
        setPosition(kFarAway * outwards.x, kFarAway * outwards.y);
    }
    setScale(policy.btnConfigSize);

    const auto keptInside = [&](double position, double gearSide, double stageSide) {
        // With a gear 68 wide and a border of 10, the margin is 34. On a stage 800 wide, 5000
        // becomes 766 and -5000 becomes 34.
        const double margin = std::trunc(gearSide / 2) + policy.btnConfigBorder - 10;
        return std::min(std::max(position, margin), stageSide - margin);
    };
    const Point now = btnConfig_.localToGlobal({});
    const Point inside = globalToLocal({keptInside(now.x, gear_.width(), kStageWidth),
                                        keptInside(now.y, gear_.height(), kStageHeight)});
    btnConfig_.setPosition(inside);
}

void BtnConfigMc::watch() {
    // The stage is checked first, so that the weak host is followed only while the menu still
    // hangs in the display tree.
    if (onStage() && host_->currentFrame() == hostFrame_) return;
    removeTick({this, &BtnConfigMc::watch});
    removeFromParent();
}

}  // namespace qf
