#pragma once

#include <chrono>

#include "app/game.h"
#include "runtime/display/image.h"
#include "runtime/display/stage.h"

namespace qf {

/// A fixed date and seed, an English 1280 by 768 screen and no browser: runs repeat exactly.
RuntimeOptions repeatableWorld();

/// Plays the game off screen on an injected clock, for tests, screenshots and benchmarks.
///
/// A path is instance names joined by dots, starting at the main clip (`root`) or at `stage`. Each
/// name is looked for among the descendants of the one before, nearest first.
class Driver {
public:
    explicit Driver(const Options& options, RuntimeOptions host = repeatableWorld());
    ~Driver();

    /// Puts the main clip on the stage. Before that, a test may change the device's extensions.
    void start() { game_->start(); }

    /// Moves the clock on. Requests on loopback finish before each step.
    void wait(double ms);
    /// Waits that many frame ticks.
    void waitTicks(int ticks);
    /// Takes the clock to the next moment at which anything is due.
    void step();

    void tap(Point point);
    /// Presses and releases at the object's visible centre. Throws when it is missing or out of
    /// sight, or when something else would take the press.
    void tap(std::string_view path) { tap(pressPoint(path)); }
    Point pressPoint(std::string_view path) const;
    /// Whether `tap` would reach the object.
    bool canTap(std::string_view path) const;
    /// Where `tap` would press on the object; none when it would not reach it.
    std::optional<Point> reach(DisplayObject& object) const;

    void setNetwork(bool on);

    /// Null when there is no such object.
    DisplayObject* find(std::string_view path) const;
    /// Throws when there is no such object of that class.
    template <class T = DisplayObject>
    T& get(std::string_view path) const {
        if (T* found = dynamic_cast<T*>(find(path))) return *found;
        throw MissingChild(stage(), path);
    }

    /// The stage as the window would show it.
    Image screenshot(int width = kStageWidth, int height = kStageHeight) const;
    /// Writes a screenshot of the screen's size as PNG. Throws when it cannot.
    void shot(const std::filesystem::path& file) const;

    /// How long to wait in real time for a server on loopback before it counts as silent.
    std::chrono::milliseconds patience{5000};

private:
    void finishRequests();

    std::unique_ptr<Game> game_;
};

}  // namespace qf
