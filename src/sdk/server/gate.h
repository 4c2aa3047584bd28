#pragma once

#include "runtime/time/scheduler.h"

namespace qf {

/// Keeps a request from being repeated too soon.
class Gate : public Tracked {
public:
    enum class State { Requested = -1, Free = 0, Answered = 1 };
    /// What the end of the wait does to a gate whose request has been answered by then.
    enum class OnceAnswered { Reopens, StaysShut };

    Gate(double waitMs, OnceAnswered rule) : waitMs_(waitMs), rule_(rule) {}

    State state() const { return state_; }

    /// Lets one request through if the gate is free, and shuts it for the wait.
    bool pass() {
        if (state_ != State::Free) return false;
        state_ = State::Requested;
        timer_.startOnce(waitMs_, {this, &Gate::endWait});
        return true;
    }

    /// After the wait has ended, this shuts the gate for the rest of the run.
    void markAnswered() { state_ = State::Answered; }

private:
    void endWait() {
        if (state_ != State::Answered || rule_ == OnceAnswered::Reopens) state_ = State::Free;
    }

    double waitMs_;
    OnceAnswered rule_;
    State state_ = State::Free;
    Timer timer_;
};

}  // namespace qf
