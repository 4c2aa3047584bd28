#pragma once

#include <cstdint>
#include <optional>

namespace qf {

/// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

/// The colour that a number from outside stands for: the low 24 bits of its whole part.
Rgb toRgb(double number);

/// Each channel becomes channel × multiplier + offset. Opacity is the object's alpha.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;

    /// Turns every colour into this one.
    static ColorTransform solid(Rgb color);

    Rgb apply(Rgb color) const;
    /// The colour of a solid tint; none for any other transform.
    std::optional<Rgb> tint() const;

    bool operator==(const ColorTransform&) const = default;
};

/// A glow, or with a distance a drop shadow. Lengths are in stage units.
struct Filter {
    Rgb color = 0;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 1;
    /// The number of blur passes.
    int quality = 1;
    bool inner = false;
    /// Shows the effect without the object itself.
    bool knockout = false;
    double distance = 0;
    /// In degrees, clockwise from the x axis.
    double angle = 45;

    bool operator==(const Filter&) const = default;
};

}  // namespace qf
