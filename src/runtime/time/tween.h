#pragma once

#include <optional>
#include <vector>

#include "runtime/core/bound.h"

namespace qf {

class DisplayObject;

/// Maps the share of the time that has passed to the share of the way.
using Easing = double (*)(double);

double easeLinear(double t);
double easeOutExpo(double t);
double easeOutBack(double t);
double easeOutElastic(double t);

/// Where a tween ends. What is left out does not move.
struct TweenTo {
    std::optional<double> x{};
    std::optional<double> y{};
    std::optional<double> scaleX{};
    std::optional<double> scaleY{};
    std::optional<double> alpha{};
};

class Tweens {
public:
    void start(DisplayObject& object, const TweenTo& to, double durationMs, Easing easing,
               Callback done);
    void update(double now);
    bool active() const { return !running_.empty(); }

private:
    struct Running {
        Weak<DisplayObject> object;
        TweenTo from;
        TweenTo to;
        double start;
        double duration;
        Easing easing;
        Callback done;
    };

    std::vector<Running> running_;
};

Tweens& tweens();

/// Moves an object from where it stands. It takes its properties over from any earlier tween, and
/// ends silently when the object dies.
inline void tween(DisplayObject& object, const TweenTo& to, double durationMs,
                  Easing easing = easeOutExpo, Callback done = {}) {
    tweens().start(object, to, durationMs, easing, std::move(done));
}

}  // namespace qf
