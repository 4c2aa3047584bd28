#pragma once

#include <functional>
#include <utility>

#include "runtime/qt/renderer.h"
#include "scratch_run.h"

namespace qf {

/// What it took to get one frame painted.
struct Frame {
    double elapsedMs;
    double processorMs;
};

using Frames = std::vector<Frame>;

/// A tap, if any, and the time until the next.
struct Move {
    std::optional<Point> tap;
    double pauseMs = 0;
};

/// Plays a new game, with every tab unlocked, as the window would run it: sixty times a second it
/// takes input, moves the clock on and paints what changed. It times every frame that paints.
class TimedPlayer {
public:
    /// Ads are off, since they come and go by the real clock.
    inline static const std::vector<std::string> kArguments{"--set", "ads=off"};

    explicit TimedPlayer(QSize screen);

    Driver* operator->() const { return run_.operator->(); }
    const std::filesystem::path& dataDir() const { return run_.dataDir(); }
    const QImage& screen() const { return screen_; }

    void frame(const std::function<void()>& input = {});
    void wait(double ms);
    /// Waits until the clip can be tapped, putting away any advert or prompt that covers it.
    void await(const std::string& path);
    /// Awaits the clip, and taps it in a frame of its own.
    void tap(const std::string& path);
    void tap(Point point);
    /// Presses, moves by `step` on each of that many frames, and releases.
    void drag(Point from, Point step, int frames);

    /// Both give what has gathered since they were last called.
    Frames takeFrames() { return std::exchange(frames_, {}); }
    std::vector<Move> takeMoves() { return std::exchange(moves_, {}); }

private:
    ScratchRun run_{kArguments};
    Renderer renderer_;
    QImage screen_;
    Frames frames_;
    std::vector<Move> moves_;
};

}  // namespace qf
