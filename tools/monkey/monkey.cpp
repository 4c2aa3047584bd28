/*
 * Makes weighted random moves, starts a game when none is running and turns dropped failures into
 * exceptions. The moves and the aim draw from one Dice, so adding or reordering a draw changes all
 * later play for a seed. Each move ends with a wait and a check for failures. A finding drops the
 * canvas, which makes the next move start a new game, while the sandbox stays so that the caller
 * can still take a picture.
 */
#include "monkey.h"

#include <ostream>

#include "player.h"
#include "runtime/core/dispatch.h"
#include "runtime/core/strings.h"
#include "watchdog.h"

namespace qf {
namespace {

constexpr std::array kScreenSizes{QSize(1280, 768), QSize(1920, 1080), QSize(1024, 768),
                                  QSize(800, 480)};
constexpr std::array kLanguages{"en", "de", "ar", "ja", "pt-BR", "xx"};
constexpr std::int64_t kHourMs = 3'600'000;

/// Writes a move to the debug output, as a command of quillfen-drive.
void trace(std::string_view command, std::optional<Point> point = {}) {
    debugLog("[Monkey] " + std::string(command) +
             (point ? " " + numberText(point->x) + " " + numberText(point->y) : ""));
}

}  // namespace

Monkey::Monkey(std::uint32_t seed, std::vector<std::string> gameOptions)
    : gameOptions_(std::move(gameOptions)), dice_(seed) {}

void Monkey::move() {
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };
    static constexpr auto kHabits = std::to_array<Habit>({
        {600, &Monkey::tapSomething},
        {80, &Monkey::tapBlindly},
        {100, &Monkey::drum},
        {90, &Monkey::drag},
        {4, &Monkey::pressKey},
        {8, &Monkey::goAway},
        {6, &Monkey::switchNetwork},
        {10, &Monkey::linger},
        {10, &Monkey::paint},
        {2, &Monkey::checkTheWayBack},
    });
    // The weights add up to 910, so the roll is from 0 to 909. A roll of 650 loses 600 and leaves
    // 50, then loses 80 and falls below 0, which chooses tapBlindly.
    int roll = 0;
    for (const Habit& habit : kHabits) roll += habit.weight;
    roll = dice_.below(roll);
    const Habit* habit = kHabits.data();
    while ((roll -= habit->weight) >= 0) ++habit;

    const Watchdog watchdog;
    try {
        // The chosen habit acts right after a start, so habits can rely on a canvas being there.
        if (!canvas_ || application().hasExited()) startGame();
        (this->*habit->act)();
        // The wait comes before the check, so failures that surface during it count for this move.
        hesitate();
        if (const auto failures = takeUnexpectedFailures(); !failures.empty()) {
            throw std::runtime_error("dropped a failure: " + failures.front());
        }
    } catch (...) {
        canvas_.reset();
        throw;
    }
}

void Monkey::report(std::ostream& out) const {
    sights_.report(out);
    out << events_ << " events, " << starts_ << " starts, " << waysBack_
        << " ways back to the character choice\n";
}

void Monkey::startGame() {
    // The old canvas goes before the run it painted. If the launch then throws, no canvas is left
    // and the next move tries again.
    canvas_.reset();
    const QSize screen = dice_.oneOf(kScreenSizes);
    RuntimeOptions& world = sandbox_.world;
    world.system.screenWidth = screen.width();
    world.system.screenHeight = screen.height();
    world.system.language = dice_.oneOf(kLanguages);
    // The clock adds up over the starts, so each game begins 1 to 24 hours after the start time of
    // the one before.
    world.startTimeMs += dice_.between(1, 24) * kHourMs;
    world.seed = ++starts_;

    // An empty data folder brings back the questions and the locks.
    Driver& run = dice_.oneIn(4) ? sandbox_.launch(gameOptions_) : sandbox_.relaunch(gameOptions_);
    trace("start");
    // Between launch and start, so that a game can also begin without the network.
    if (dice_.oneIn(10)) switchNetwork();
    run.start();
    canvas_.emplace(screen);
}

void Monkey::checkTheWayBack() {
    trace("way back");
    Player(sandbox_.drive()).getToTheChoice();
    // Reached only if the player did not throw, so failed attempts are not counted.
    ++waysBack_;
}

/// A burst of taps with no time between them, on one spot or on whatever turns up.
void Monkey::drum() {
    const bool oneSpot = dice_.oneIn(2);
    Point spot = aim_.atSomething(drive());
    // A tap may end the game, hence the check before each one.
    for (int left = dice_.between(2, 12); left > 0 && !application().hasExited(); --left) {
        tap(spot);
        if (!oneSpot) spot = aim_.atSomething(drive());
    }
}

void Monkey::drag() {
    ++events_;
    Point at = aim_.atSomething(drive());
    sights_.notePress(at);
    dragPointer("press", at, &Stage::pressPointer);
    // Up to five moves follow, each at most this far on either axis: a tremble, a drag or a leap.
    // They add up and may leave the stage.
    const int stride = dice_.oneOf(std::array{3, 40, 400});
    for (int left = dice_.below(6); left > 0; --left) {
        at.x += dice_.between(-stride, stride);
        at.y += dice_.between(-stride, stride);
        dragPointer("move", at, &Stage::movePointer);
    }
    // The pointer is still down here, so a key or a loss of focus can interrupt the drag.
    if (dice_.oneIn(60)) pressKey();
    if (dice_.oneIn(30)) goAway();
    // The release is lost when another window takes the pointer.
    if (!dice_.oneIn(30)) dragPointer("release", at, &Stage::releasePointer);
}

void Monkey::pressKey() {
    if (application().hasExited()) return;
    ++events_;
    const auto [name, key] = dice_.oneOf(
        std::array{std::pair{"key back", Key::Back}, std::pair{"key menu", Key::Menu},
                   std::pair{"key search", Key::Search}, std::pair{"key other", Key::Other}});
    trace(name);
    application().pressKey(key);
}

void Monkey::goAway() {
    setFocused(false);
    if (dice_.oneIn(4)) linger();
    hesitate();
    setFocused(true);
}

void Monkey::switchNetwork() {
    // Most of the game needs the network, so it is on more often than off.
    if (application().isOnline() && dice_.oneIn(2)) return;
    // Counted only once the state is sure to change. An offline game always goes online here, an
    // online one goes offline half the time.
    ++events_;
    trace(application().isOnline() ? "network off" : "network on");
    sandbox_.drive().setNetwork(!application().isOnline());
}

/// Long enough for a video to end, and now and then for the request for a rating.
void Monkey::linger() {
    wait(dice_.oneIn(60) ? 250'000 : dice_.between(1000, 8000));
}

void Monkey::paint() {
    canvas_->paint();
    // A few frames in a row are painted in patches.
    for (int left = dice_.below(3); left > 0; --left) {
        wait(dice_.between(1, 40));
        canvas_->paint();
    }
    if (dice_.oneIn(3)) canvas_->checkAgainstAFreshPainting();
}

void Monkey::tap(Point point) {
    ++events_;
    trace("tap", point);
    // Noted before the tap, which may change the screen or close the dialog it lands on.
    sights_.notePress(point);
    sandbox_.drive().tap(point);
}

void Monkey::dragPointer(std::string_view command, Point point, void (Stage::*input)(Point)) {
    // An earlier step of the same drag may have ended the game, and the remaining ones then do
    // nothing.
    if (application().hasExited()) return;
    trace(command, point);
    (stage().*input)(point);
    wait(dice_.below(60));
}

void Monkey::setFocused(bool focused) {
    if (application().hasExited()) return;
    ++events_;
    trace(focused ? "activate" : "deactivate");
    application().setFocused(focused);
}

void Monkey::wait(int ms) {
    trace("wait " + std::to_string(ms));
    sandbox_.drive().wait(ms);
}

void Monkey::hesitate() {
    // One choice in six is 0 and skips the wait; the others give 1 ms up to the limit drawn.
    const int longest = dice_.oneOf(std::array{0, 10, 40, 120, 400, 1000});
    if (longest > 0) wait(dice_.between(1, longest));
}

}  // namespace qf
