#pragma once

#include <cstddef>
#include <stdexcept>

namespace qf::script {

/// A script has nested too deeply or done too much at once.
class Overrun : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Bounds what a script may do in one entry, which is a parse, a press or a frame tick. Work is
/// counted in characters handled.
class Budget {
public:
    /// The price of a step that is costly however short its text: an element, or leaving the flow.
    static constexpr std::size_t kCostlyStep = 4000;

    /// Counts one level of nesting for as long as it lives.
    class Level {
    public:
        explicit Level(Budget& budget) : budget_(budget) {
            if (budget_.depth_ == kDeepest) throw Overrun("it is nested too deeply");
            ++budget_.depth_;
        }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;
        ~Level() { --budget_.depth_; }

    private:
        Budget& budget_;
    };

    void renew() { spent_ = 0; }

    void spend(std::size_t work) {
        spent_ += work;
        if (spent_ > kMostWork) throw Overrun("it does too much at once");
    }

private:
    static constexpr int kDeepest = 64;
    static constexpr std::size_t kMostWork = 1'000'000;

    int depth_ = 0;
    std::size_t spent_ = 0;
};

}  // namespace qf::script
