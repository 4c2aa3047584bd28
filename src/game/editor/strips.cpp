/*
 * Moves the open tab's strip by dragging, coasting and stepping, and passes short, still presses
 * on as taps. Touch_func takes a strip over; each press on it then starts a timer, a frame tick
 * and two stage listeners, which endPress and stopCoasting undo between them. Drag and coast share
 * the speed and the bounds, and scrollMode_ decides which of the two moves the strip. The bounds
 * come from frameset, which has to run for the tab before its strip can scroll.
 */
#include "game/editor/strips.h"

#include <algorithm>
#include <cmath>

#include "game/main_clip.h"
#include "runtime/display/stage.h"

namespace qf {
namespace {

constexpr double scrollDeceleration = 10;
constexpr double maxSpeed = 200;

// A press is a tap while it is shorter than four counts of the timer and stays this close.
constexpr double kTapTimerMs = 60;
constexpr int kTapCounts = 4;
constexpr double kTapDistance = 10;

/// The stop after or before `x`. Between two stops that is the nearer one in that direction;
/// beyond the outer stops the strip stays.
double neighbouringStop(const std::vector<double>& stops, double x, int direction) {
    // Stops must be non-empty and fall from first to last. This check also guarantees that the
    // search below finds one.
    if (x > stops.front() || x < stops.back()) return x;
    const auto reached = std::ranges::find_if(stops, [&](double stop) { return stop <= x; });
    // With stops 0, -300 and -600, a strip at -100 goes on to -300 or back to 0. From -600 it goes
    // on to 0, and from 0 back to -600.
    if (direction < 0) return reached == stops.begin() ? stops.back() : *(reached - 1);
    if (*reached != x) return *reached;
    return reached + 1 == stops.end() ? stops.front() : *(reached + 1);
}

}  // namespace

void Strips::enterPage(const EditorPage& page) {
    under_var = false;
    if (page.isFacePage()) scrollMode_ = false;
    if (page.frame == kGirlFacePage) leftX_ = rightX_ = 0;
}

void Strips::Touch_func(Sprite& strip) {
    // Ends what the former strip left running before the new one takes its place.
    endPress();
    stopCoasting();
    strip_ = &strip;
    const Tab* tab = openTab();
    const auto remembered =
        pos_of_item_.try_emplace(tab, static_cast<int>(tab->stops.front())).first;
    strip.setX(remembered->second);
    strip.addEventListener(MouseEvent::MOUSE_DOWN, {this, &Strips::mouseDown2});
    strip.addEventListener(MouseEvent::MOUSE_UP, {this, &Strips::mouseUp2});
}

void Strips::frameset() {
    if (const Tab* tab = openTab()) {
        leftX_ = tab->leftX;
        rightX_ = tab->rightX;
    }
}

void Strips::step(int direction) {
    Sounds::onBtnSfx();
    if (const Tab* tab = openTab()) {
        Sprite& strip = main_.panel().child("p.mc_clip1");
        strip.setX(neighbouringStop(tab->stops, strip.x(), direction));
    }
}

void Strips::mouseDown2(const MouseEvent& event) {
    deltaX_ = event.position.x;
    startScrollX_ = strip_->globalToLocal(event.position).x;
    tapTimerCount_ = 0;
    timerToCheckTap_.startRepeating(kTapTimerMs, {this, [this] { ++tapTimerCount_; }});
    addTick({this, &Strips::moveGallery2});
    // The stage hears the pointer wherever it goes, so a drag can leave the strip and end there.
    stage().addEventListener(MouseEvent::MOUSE_MOVE, {this, &Strips::scrollMove2});
    stage().addEventListener(MouseEvent::MOUSE_UP, {this, &Strips::endDrag});
}

void Strips::scrollMove2(const MouseEvent& event) {
    if (!strip_) return;
    const double before = strip_->x();
    scrollMode_ = true;
    // The pointer is measured against the strip as it now stands, so the difference is the
    // distance still to go. On an unscaled strip grabbed at 50, a pointer at 80 moves it by 30,
    // and the local position is 50 again.
    moveWithinBounds(strip_->globalToLocal(event.position).x - startScrollX_);
    // Taken from the real shift after clamping, so a strip pushed against its bound has no speed
    // left to coast with.
    scrollSpeed_ = strip_->x() - before;
}

void Strips::mouseUp2(const MouseEvent& event) {
    // A release after 200 ms has seen 3 counts and can be a tap; after 250 ms it has seen 4 and is
    // left to endDrag.
    const bool isTap = timerToCheckTap_.running() && tapTimerCount_ < kTapCounts &&
                       std::abs(event.position.x - deltaX_) < kTapDistance;
    if (!isTap) return;
    endPress();
    if (main_.page().figure == Figure::Boy) stopCoasting();
    // Stored before the pick is handled, because that can turn the panel to another frame and so
    // change the open tab.
    pos_of_item_[openTab()] = static_cast<int>(strip_->x());
    main_.picking.mouseDownWpFun(event);
}

void Strips::moveGallery2() {
    if (scrollMode_ || !strip_) return;
    const double speed = std::abs(scrollSpeed_);
    const double braking = speed > maxSpeed ? 2 * scrollDeceleration : scrollDeceleration;
    moveWithinBounds(std::clamp(scrollSpeed_, -maxSpeed, maxSpeed));
    // The sign is put back after braking the absolute speed. A speed of -250 moves the strip by
    // -200 and drops to -230; one of 5 ends at 0.
    scrollSpeed_ = std::copysign(std::max(speed - braking, 0.0), scrollSpeed_);
}

void Strips::endDrag() {
    endPress();
    main_.sounds.rotate_sound();
    // Lets the frame tick move the strip again, starting from the speed of the last drag step.
    scrollMode_ = false;
}

void Strips::endPress() {
    // The frame tick is left running on purpose of coasting; stopCoasting removes it.
    timerToCheckTap_.stop();
    stage().removeEventListener(MouseEvent::MOUSE_MOVE, {this, &Strips::scrollMove2});
    stage().removeEventListener(MouseEvent::MOUSE_UP, {this, &Strips::endDrag});
}

void Strips::stopCoasting() {
    removeTick({this, &Strips::moveGallery2});
    // Left-over speed would carry the strip away from under the next press.
    scrollSpeed_ = 0;
}

void Strips::moveWithinBounds(double distance) {
    // The clamp needs rightX_ to be no greater than leftX_: the left bound is the larger x.
    strip_->setX(std::clamp(strip_->x() + distance, rightX_, leftX_));
}

const Tab* Strips::openTab() const {
    const EditorPage* page = editorPageAt(main_.currentFrame());
    return page ? page->tabAt(main_.panel().currentFrame()) : nullptr;
}

}  // namespace qf
