#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "runtime/core/bound.h"

namespace qf {

inline constexpr int kFrameRate = 30;

/// Game time, in milliseconds since the start, with its frame ticks and timers. It never reads a
/// clock: the host moves it on, from the real clock or from a script.
class Scheduler {
public:
    using TimerId = std::uint64_t;

    double now() const { return now_; }
    /// When the next tick or timer is due.
    double nextDue() const;

    /// Moves time on and runs what is due: at most one tick however long the stall, and then the
    /// timers. Gives true when a tick ran.
    bool advanceTo(double time);

    void addTick(Callback callback);
    void removeTick(const Callback& callback);

    TimerId addTimer(double delay, bool repeating, Callback callback);
    void removeTimer(TimerId id);

private:
    struct Tick {
        Callback callback;
        bool subscribed = true;
    };
    struct Alarm {
        double due;
        double interval;
        Callback callback;
    };

    double nextTickTime() const;
    void runTick();
    void runTimers();

    double now_ = 0;
    std::int64_t nextTick_ = 1;
    std::vector<std::shared_ptr<Tick>> ticks_;
    TimerId nextTimerId_ = 1;
    std::map<TimerId, Alarm> alarms_;
};

Scheduler& scheduler();

/// Calls back on every frame tick from the next one on. Subscribing a method again changes nothing.
inline void addTick(Callback callback) {
    scheduler().addTick(std::move(callback));
}

inline void removeTick(const Callback& callback) {
    scheduler().removeTick(callback);
}

/// Calls back once, unless the callback's owner has died by then.
inline void setTimeout(double delayMs, Callback callback) {
    scheduler().addTimer(delayMs, false, std::move(callback));
}

/// A timer that can be stopped, and stops when it is destroyed.
class Timer : public Tracked {
public:
    /// Both replace whatever the timer was waiting for.
    void startOnce(double delayMs, Callback callback);
    void startRepeating(double intervalMs, Callback callback);

    void stop();
    bool running() const { return id_ != 0; }

private:
    Scheduler::TimerId id_ = 0;
};

}  // namespace qf
