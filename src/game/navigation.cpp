/*
 * Moves the player between screens, and holds back set-up work until a named child can be found. A
 * jump through the router remembers the page wanted, lands on the figure's face page, and goes one
 * frame further if the wanted page was not a face page.
 */
#include "game/navigation.h"

#include <algorithm>

#include "game/clips/figure_clip.h"
#include "game/main_clip.h"
#include "runtime/time/tween.h"

namespace qf {
namespace {

constexpr double kPlacementMs = 1000;

}  // namespace

void Navigation::doLater(std::string_view marker, Callback setUp) {
    waiting_[marker] = std::move(setUp);
    addTick({this, &Navigation::finishSetUp});
}

// Runs on the tick, and also straight from actions that must not get ahead of the set-up. One call
// runs at most one set-up.
void Navigation::finishSetUp() {
    const auto ready = std::ranges::find_if(
        waiting_, [&](const auto& wait) { return main_.findChild(wait.first) != nullptr; });
    if (ready == waiting_.end()) return;
    const Callback setUp = waiting_.extract(ready).mapped();
    // Done before the set-up runs: that may call doLater, and a removal afterwards would drop the
    // tick it had just added.
    if (waiting_.empty()) removeTick({this, &Navigation::finishSetUp});
    setUp();
}

void Navigation::hide(std::initializer_list<std::string_view> names) const {
    for (const std::string_view name : names) main_.child(name).setVisible(false);
}

void Navigation::sfFun(const Placement& placement) const {
    const auto [x, y, scale] = placement;
    tween(main_.liveFigure(), {.x = x, .y = y, .scaleX = scale, .scaleY = scale}, kPlacementMs);
}

void Navigation::char_func() {
    const auto wire = [this](std::string_view button, Figure figure) {
        main_.child(button).addEventListener(MouseEvent::MOUSE_DOWN,
                                             {this, [this, figure] { char_click_func(figure); }});
    };
    wire("char1", Figure::Girl);
    wire("char2", Figure::Boy);
}

void Navigation::char_click_func(Figure figure) {
    main_.sounds.play(click1_snd);
    main_.gotoAndStop(screensOf(figure).facePage);
}

void Navigation::nextHandler() {
    main_.sounds.play(click1_snd);
    leaveFacePage();
}

void Navigation::leaveFacePage() {
    finishSetUp();
    // A player who gets ahead of the hop must not be fetched back by it.
    gotopage_var_ = false;
    main_.nextFrame();
}

void Navigation::prevHandler() {
    main_.prevFrame();
}

void Navigation::showGame() {
    main_.rating.stopTimer();
    main_.sounds.play(click1_snd);
    // On a face page the press only stops the timer and clicks; the result opens from the other
    // pages.
    if (const EditorPage& page = main_.page(); !page.isFacePage()) {
        main_.gotoAndStop(screensOf(page.figure).result);
    }
}

void Navigation::next_page_fun() {
    // Must be read before the jump, since page() throws on the router's frame.
    towhere_ = &main_.page();
    main_.gotoAndStop(kRouter);
}

void Navigation::enterGotopage() {
    if (!towhere_) return;
    gotopage_var_ = !towhere_->isFacePage();
    main_.gotoAndStop(screensOf(towhere_->figure).facePage);
}

// Completes the hop. Leaving the face page clears the flag, so a second call stays where it is.
void Navigation::allfor() {
    if (gotopage_var_) leaveFacePage();
}

}  // namespace qf
