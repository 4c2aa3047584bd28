#include "privacy/elements/vor_scroll.h"

#include <algorithm>

#include "runtime/core/strings.h"
#include "runtime/display/stage.h"
#include "runtime/time/calendar.h"
#include "runtime/time/scheduler.h"
#include "ui/widgets.h"

namespace qf {
namespace {

constexpr int kAgeAdult = 18;
/// The drag that makes one step, and the drag that a held arrow adds on each tick.
constexpr int kScrollSense = 21;
constexpr int kScrollBtnSpeed = 3;

/// A script may set any year, so these wrap as the script's own integers do.
int plus(double a, double b) {
    return toInt32(a + b);
}

int minus(double a, double b) {
    return toInt32(a - b);
}

int pointerY() {
    return toInt32(stage().pointer().y);
}

}  // namespace

VorScroll::VorScroll() : mc_(add<Sprite>("mc")), yearMax_(currentYear()) {
    mc_.add<Shape>("", ui::plate({-135, 0, 190, 170}, ui::kWhite));
    mc_.add<Shape>("", ui::plate({-127, 58, 174, 54}, ui::kYellow, 14, 2));
    txt_ = &mc_.adopt("txt", ui::field({-135, 8, 190, 156}, 40));
    auto& up = mc_.add<ui::IconButton>("btnUp", Rect{65, 0, 70, 80}, ui::kMint, "up");
    auto& down = mc_.add<ui::IconButton>("btnDown", Rect{65, 90, 70, 80}, ui::kMint, "down");

    listen(up, MouseEvent::MOUSE_DOWN, {this, &VorScroll::pressUp});
    listen(down, MouseEvent::MOUSE_DOWN, {this, &VorScroll::pressDown});
    listen(*this, MouseEvent::MOUSE_DOWN, {this, &VorScroll::pressDrum});
    listen(stage(), MouseEvent::MOUSE_UP, {this, &VorScroll::release});
    addTick({this, &VorScroll::turn});

    exposeObject("mc", mc_);
    expose("yearMoved", yearMoved_);
    expose("yearUser", yearUser_);
    expose("userAge", {.read = [this] { return minus(yearMax_, yearUser_); }});
    exposeSetter("ageAdult", [this](const Value& age) { startAt(age.integer()); });
    startAt(kAgeAdult);
}

void VorScroll::dispose() {
    removeTick({this, &VorScroll::turn});
    VorEf::dispose();
}

void VorScroll::startAt(int ageAdult) {
    yearUser_ = minus(yearMax_, ageAdult);
    draw(std::to_string(yearUser_), "---");
}

void VorScroll::pressUp() {
    begin(Press::UpArrow);
    step(-1);
}

void VorScroll::pressDown() {
    begin(Press::DownArrow);
    step(1);
}

void VorScroll::pressDrum() {
    if (press_ == Press::Idle) begin(Press::Dragging);
}

void VorScroll::begin(Press press) {
    press_ = press;
    yMove_ = 0;
    yl_ = pointerY();
}

void VorScroll::turn() {
    if (press_ == Press::Idle) return;
    if (press_ == Press::Dragging) yMove_ += yl_ - pointerY();
    if (press_ == Press::UpArrow) yMove_ += kScrollBtnSpeed;
    if (press_ == Press::DownArrow) yMove_ -= kScrollBtnSpeed;
    if (std::abs(yMove_) <= kScrollSense) return;
    step(yMove_ > 0 ? -1 : 1);
    begin(press_);
}

void VorScroll::step(int years) {
    // The starting year is shown above the middle, so the first step up only selects it.
    if (!yearMoved_ && years < 0) years = 0;
    yearMoved_ = true;
    yearUser_ = std::min(plus(yearUser_, years), yearMax_);
    draw(std::to_string(minus(yearUser_, 1)), std::to_string(yearUser_));
}

void VorScroll::draw(const std::string& first, const std::string& middle) {
    const std::string last = yearUser_ < yearMax_ ? std::to_string(yearUser_ + 1) : "";
    txt_->setText(first + "\n" + middle + "\n" + last + "\n");
}

}  // namespace qf
