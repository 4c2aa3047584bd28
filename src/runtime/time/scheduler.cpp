/*
 * Runs frame ticks and timers from a time that the host passes to advanceTo. Time is moved first,
 * then comes at most one tick, then the timers that are due. Callbacks may add or remove ticks and
 * timers while they run, so both loops work on a copy of what was there at the start.
 */
#include "runtime/time/scheduler.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/core/dispatch.h"

namespace qf {

double Scheduler::nextTickTime() const {
    // Worked out from the tick's number rather than by adding up intervals, so rounding errors do
    // not pile up.
    return static_cast<double>(nextTick_) * 1000 / kFrameRate;
}

double Scheduler::nextDue() const {
    double due = nextTickTime();
    for (const auto& [id, alarm] : alarms_) due = std::min(due, alarm.due);
    return due;
}

bool Scheduler::advanceTo(double time) {
    now_ = std::max(now_, time);
    const bool tickDue = nextTickTime() <= now_;
    if (tickDue) {
        // Missed ticks are skipped: a jump to 1000 ms gives 30, whose time has come, so the loop
        // moves on to 31. This is settled before the callbacks run.
        nextTick_ = static_cast<std::int64_t>(now_ * kFrameRate / 1000);
        while (nextTickTime() <= now_) ++nextTick_;
        runTick();
    }
    runTimers();
    return tickDue;
}

void Scheduler::addTick(Callback callback) {
    if (std::ranges::any_of(ticks_, [&](const auto& tick) { return tick->callback == callback; })) {
        return;
    }
    ticks_.push_back(std::make_shared<Tick>(Tick{std::move(callback)}));
}

void Scheduler::removeTick(const Callback& callback) {
    const auto found =
        std::ranges::find_if(ticks_, [&](const auto& tick) { return tick->callback == callback; });
    if (found == ticks_.end()) return;
    (*found)->subscribed = false;
    ticks_.erase(found);
}

Scheduler::TimerId Scheduler::addTimer(double delay, bool repeating, Callback callback) {
    // At least 1 ms, as runTimers divides by it. An interval of 0 marks a timer that fires once.
    const double interval = repeating ? std::max(delay, 1.0) : 0;
    alarms_.emplace(nextTimerId_, Alarm{now_ + delay, interval, std::move(callback)});
    return nextTimerId_++;
}

void Scheduler::removeTimer(TimerId id) {
    alarms_.erase(id);
}

void Scheduler::runTick() {
    std::erase_if(ticks_, [](const auto& tick) { return !tick->callback; });
    for (const auto& tick : std::vector(ticks_)) {
        const Tracked* owner = tick->callback.owner();
        if (tick->subscribed && owner && !owner->isDiscarded()) guarded([&] { tick->callback(); });
    }
}

void Scheduler::runTimers() {
    std::vector<std::pair<double, TimerId>> due;
    for (const auto& [id, alarm] : alarms_) {
        if (alarm.due <= now_) due.emplace_back(alarm.due, id);
    }
    // By due time, then by id, so timers due at the same moment run in the order they were added.
    std::ranges::sort(due);
    for (const auto& [time, id] : due) {
        const auto found = alarms_.find(id);
        // An earlier callback in this round has removed it.
        if (found == alarms_.end()) continue;
        Alarm& alarm = found->second;
        // A copy, since the alarm may be erased before or during the call.
        const Callback callback = alarm.callback;
        if (alarm.interval > 0 && callback) {
            // Stays on the original beat and fires once for all missed rounds: due at 100 with
            // interval 50, at time 230 it moves by 3 intervals to 250.
            alarm.due += alarm.interval * (std::floor((now_ - time) / alarm.interval) + 1);
        } else {
            alarms_.erase(found);
        }
        guarded(callback);
    }
}

void Timer::startOnce(double delayMs, Callback callback) {
    stop();
    const auto fire = [this, callback = std::move(callback)] {
        // Cleared before the call, so the callback sees the timer as stopped and may start it
        // again.
        id_ = 0;
        callback();
    };
    id_ = scheduler().addTimer(delayMs, false, {this, fire});
}

void Timer::startRepeating(double intervalMs, Callback callback) {
    stop();
    id_ = scheduler().addTimer(intervalMs, true, {this, std::move(callback)});
}

void Timer::stop() {
    // Ids begin at 1, so removing 0 does nothing.
    scheduler().removeTimer(std::exchange(id_, 0));
}

}  // namespace qf
