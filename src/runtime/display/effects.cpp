/*
 * Packs, unpacks and recolours 24-bit colours, one 8-bit channel at a time.
 */
#include "runtime/display/effects.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/strings.h"

namespace qf {

Rgb toRgb(double number) {
    // The mask drops the sign bits too, so -1 gives 0xffffff.
    return static_cast<Rgb>(toInt32(number)) & 0xffffff;
}

ColorTransform ColorTransform::solid(Rgb color) {
    const auto channel = [&](int shift) { return static_cast<double>(color >> shift & 255); };
    return {0, 0, 0, channel(16), channel(8), channel(0)};
}

Rgb ColorTransform::apply(Rgb color) const {
    const auto channel = [&](int shift, double multiplier, double offset) {
        const double value = (color >> shift & 255) * multiplier + offset;
        // Clamping comes before the shift, or a value such as 200 + 100 would spill into the next
        // channel.
        return static_cast<Rgb>(std::lround(std::clamp(value, 0.0, 255.0))) << shift;
    };
    return channel(16, redMultiplier, redOffset) | channel(8, greenMultiplier, greenOffset) |
           channel(0, blueMultiplier, blueOffset);
}

std::optional<Rgb> ColorTransform::tint() const {
    // With zero multipliers the input no longer matters, so applying the transform to black yields
    // the tint.
    if (redMultiplier != 0 || greenMultiplier != 0 || blueMultiplier != 0) return std::nullopt;
    return apply(0);
}

}  // namespace qf
