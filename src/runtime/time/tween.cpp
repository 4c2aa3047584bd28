/*
 * Moves display objects towards target values over time. Starting a tween records where the object
 * stands and takes the shared properties away from earlier tweens of that object; each update then
 * sets the values between start and end. Finished tweens leave the list before their callbacks
 * run.
 */
#include "runtime/time/tween.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "runtime/core/dispatch.h"
#include "runtime/display/display_object.h"
#include "runtime/time/scheduler.h"

namespace qf {
namespace {

// Pairs a target with its setter, so that one loop can serve all the properties.
struct Property {
    std::optional<double> TweenTo::*value;
    void (DisplayObject::*set)(double);
};

constexpr std::array kProperties{
    Property{&TweenTo::x, &DisplayObject::setX},
    Property{&TweenTo::y, &DisplayObject::setY},
    Property{&TweenTo::scaleX, &DisplayObject::setScaleX},
    Property{&TweenTo::scaleY, &DisplayObject::setScaleY},
    Property{&TweenTo::alpha, &DisplayObject::setAlpha},
};

bool movesNothing(const TweenTo& to) {
    return std::ranges::none_of(kProperties,
                                [&](auto each) { return (to.*each.value).has_value(); });
}

}  // namespace

double easeLinear(double t) {
    return t;
}

double easeOutExpo(double t) {
    // The divisor stretches the curve to reach exactly 1, as 1 - 2^-10 alone would fall just
    // short.
    return (1 - std::exp2(-10 * t)) / (1 - std::exp2(-10));
}

double easeOutBack(double t) {
    constexpr double kOvershoot = 1.70158;
    // Starts at 0, rises to about 1.1 near t = 0.58 and comes back to 1.
    return 1 + (kOvershoot + 1) * std::pow(t - 1, 3) + kOvershoot * std::pow(t - 1, 2);
}

double easeOutElastic(double t) {
    constexpr double kPeriod = 0.3;
    // Swings around 1 with shrinking strokes. At t = 1 it gives about 1.0005, and update() settles
    // the rest by using 1 itself.
    return 1 + std::exp2(-10 * t) * std::sin((t - kPeriod / 4) * 2 * std::numbers::pi / kPeriod);
}

void Tweens::start(DisplayObject& object, const TweenTo& to, double durationMs, Easing easing,
                   Callback done) {
    for (Running& earlier : running_) {
        if (earlier.object.get() != &object) continue;
        for (const Property& property : kProperties) {
            // An earlier tween left without properties is dropped at the next update, and its
            // callback is not called.
            if (to.*property.value) (earlier.to.*property.value).reset();
        }
    }
    if (to.scaleX || to.scaleY) {
        object.setRestingScale(
            Point{to.scaleX.value_or(object.scaleX()), to.scaleY.value_or(object.scaleY())});
    }
    const TweenTo from{object.x(), object.y(), object.scaleX(), object.scaleY(), object.alpha()};
    running_.push_back({&object, from, to, scheduler().now(), durationMs, easing, std::move(done)});
}

void Tweens::update(double now) {
    std::vector<Callback> finished;
    std::erase_if(running_, [&](const Running& each) {
        DisplayObject* object = each.object.get();
        if (!object || movesNothing(each.to)) return true;
        // Tested before the division, so a duration of 0 goes straight to the end.
        const bool ended = now >= each.start + each.duration;
        const double way = ended ? 1 : each.easing((now - each.start) / each.duration);
        for (const auto& [value, set] : kProperties) {
            if (const auto& to = each.to.*value) {
                (object->*set)(std::lerp(*(each.from.*value), *to, way));
            }
        }
        if (!ended) return false;
        // A tween whose scale was taken over no longer holds these targets, so it leaves the newer
        // tween's resting scale alone.
        if (each.to.scaleX || each.to.scaleY) object->setRestingScale(std::nullopt);
        finished.push_back(each.done);
        return true;
    });
    // Called only now because a callback may start another tween, which would change the list
    // while it is being filtered.
    for (const Callback& done : finished) guarded(done);
}

}  // namespace qf
