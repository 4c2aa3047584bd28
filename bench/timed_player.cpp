/*
 * Steps the game by frames of 1000 / 60 ms on the scheduler's clock, so waits are lengths of game
 * time, while a Stopwatch takes the real cost of each frame. Everything goes through frame(),
 * which also adds its time to the latest move; RealWindow::play can repeat the recorded moves.
 */
#include "timed_player.h"

#include "figures.h"
#include "game/editor/tabs.h"
#include "game/screens.h"
#include "runtime/io/store.h"
#include "runtime/time/scheduler.h"

namespace qf {
namespace {

constexpr double kFrameMs = 1000.0 / 60;
constexpr double kLongestWaitMs = 20'000;
constexpr double kLookAgainMs = 250;
constexpr std::array kWaysOut{"stage.ratePrompt.later", "stage.close"};

}  // namespace

TimedPlayer::TimedPlayer(QSize screen) : screen_(screen, QImage::Format_RGB32) {
    for (const EditorPage& page : editorPages()) Tabs::sharedObj().setInteger(page.rewardKey, 1);
    Tabs::sharedObj().flush();
}

void TimedPlayer::frame(const std::function<void()>& input) {
    // Time before the first tap is counted in a move without one.
    if (moves_.empty()) moves_.emplace_back();
    moves_.back().pauseMs += kFrameMs;

    const Stopwatch watch;
    if (input) input();
    run_->wait(kFrameMs);
    const QRegion damage = renderer_.prepare(screen_.size());
    // A frame without damage still adds to the pause but leaves no timing.
    if (damage.isEmpty()) return;
    renderer_.paint(screen_, damage);
    frames_.push_back({watch.elapsedMs(), watch.processorMs()});
}

void TimedPlayer::wait(double ms) {
    // Rounds up to whole frames: 60 ms takes four of 16.67 ms.
    for (const double end = scheduler().now() + ms; scheduler().now() < end;) frame();
}

void TimedPlayer::await(const std::string& path) {
    const double end = scheduler().now() + kLongestWaitMs;
    while (!run_->canTap(path) && scheduler().now() < end) {
        for (const char* wayOut : kWaysOut) {
            if (!run_->canTap(wayOut)) continue;
            // The real window may be a few ticks behind, so the way out has to stand still.
            wait(kLookAgainMs);
            if (run_->canTap(wayOut)) tap(run_->pressPoint(wayOut));
        }
        wait(kLookAgainMs);
    }
}

void TimedPlayer::tap(const std::string& path) {
    await(path);
    tap(run_->pressPoint(path));
}

void TimedPlayer::tap(Point point) {
    // Comes before frame(), so that the frame's time counts for this tap and not for the one
    // before.
    moves_.push_back({point});
    frame([&] { run_->tap(point); });
}

// Takes two frames more than asked, for the press and the release. It records no tap, only the
// time that passes, so the moves cannot repeat a drag.
void TimedPlayer::drag(Point from, Point step, int frames) {
    Point at = from;
    frame([&] { stage().pressPointer(at); });
    for (int i = 0; i < frames; ++i) {
        at = {at.x + step.x, at.y + step.y};
        frame([&] { stage().movePointer(at); });
    }
    frame([&] { stage().releasePointer(at); });
}

}  // namespace qf
