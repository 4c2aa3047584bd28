#include "privacy/policy_screen.h"

#include <algorithm>
#include <utility>

#include "runtime/core/strings.h"
#include "runtime/display/stage.h"
#include "runtime/time/scheduler.h"
#include "ui/widgets.h"

namespace qf {
namespace {

constexpr std::string_view LINK_COLOR = "#FF9715";
constexpr Rect kSheet{-520, -378, 1040, 764};
/// The text's y when it is scrolled to its start.
constexpr double kTxtYs = -340;
constexpr int kPageTextSize = 22;

constexpr double kKnobX = 576;
constexpr double kKnobTop = -260;
constexpr double kKnobTravel = 555;

}  // namespace

McPolicy::McPolicy() {
    setName("policy");
    const Point middle = kStageRect.centre();
    add<Fill>("", Rect{-middle.x, -middle.y, kStageWidth, kStageHeight}, ui::kSky, 1);
    add<Shape>("", Drawing::file("privacy/policy.svg"));
    add<Shape>("", ui::card(kSheet));

    auto& window = add<Sprite>("window");
    window.setMask({{kSheet.x, kSheet.y + 22, kSheet.width, kSheet.height - 52}});
    txt_ = &window.add<TextField>("txt", Rect{-465, kTxtYs, 930, 100},
                                  TextFormat{.color = ui::kInk, .align = TextAlign::Center});

    add<Shape>("", ui::plate({kKnobX - 9, kKnobTop - 12, 18, kKnobTravel + 24}, ui::kCream));
    btnScroll_ = &adopt("btnScroll", ui::icon("star", {kKnobX, kKnobTop}, 56));
    btnClose_ =
        &add<ui::IconButton>("btnClose", Rect{kKnobX - 40, -372, 80, 80}, ui::kCoral, "close");
    addEventListener(MouseEvent::MOUSE_DOWN, {this, &McPolicy::press});
}

void McPolicy::show() {
    stage().addEventListener(MouseEvent::MOUSE_UP, {this, &McPolicy::release});
    stage().addChild(shared_from_this());
    setPosition(kStageRect.centre());
}

void McPolicy::hide() {
    release();
    stage().removeEventListener(MouseEvent::MOUSE_UP, {this, &McPolicy::release});
    removeFromParent();
}

void McPolicy::setMessage(std::string_view message) {
    txt_->setHeight(100);
    txt_->setFormat({.size = 35});
    txt_->setWordWrap(true);
    txt_->setText(message);
    scrollTo(0);
}

void McPolicy::setPage(std::string_view html) {
    txt_->setFormat({.size = kPageTextSize});
    txt_->setStyleSheet("a { font-weight: bold; color: " + std::string(LINK_COLOR) + "; }");
    txt_->setHtmlText(html);
    const double height = txt_->textHeight() + 100;
    txt_->setHeight(height);
    txtYm_ = toInt32(400 - height);
    txt_->setY(kTxtYs);
    btnScroll_->setY(kKnobTop);
}

void McPolicy::press(MouseEvent& event) {
    event.stopPropagation();
    lastMouseY_ = event.position.y;
    if (event.target == btnClose_) {
        hide();
    } else {
        addTick({this, &McPolicy::drag});
    }
}

void McPolicy::release() {
    removeTick({this, &McPolicy::drag});
}

void McPolicy::drag() {
    const double pointerY = stage().pointer().y;
    const double wanted = txt_->y() + (pointerY - std::exchange(lastMouseY_, pointerY));
    // The limits cross for a text that is shorter than the view, and then its end wins.
    scrollTo(std::max<double>(std::min(wanted, kTxtYs), txtYm_));
}

void McPolicy::scrollTo(double y) {
    txt_->setY(y);
    if (txtYm_ != kTxtYs) {
        btnScroll_->setY(kKnobTop + kKnobTravel * (y - kTxtYs) / (txtYm_ - kTxtYs));
    }
}

}  // namespace qf
