#include "ui/style.h"

#include <algorithm>

#include "runtime/core/strings.h"

namespace qf::ui {
namespace {

/// How far a key stands above its shadow.
constexpr double kKeyDepth = 4;

std::string attribute(std::string_view name, const std::string& value) {
    return " " + std::string(name) + "=\"" + value + "\"";
}

std::string inkStroke(double width) {
    return attribute("stroke", svgColor(kInk)) + attribute("stroke-width", numberText(width)) +
           attribute("stroke-linejoin", "round");
}

Drawing key(double width, double height, Rgb fill, bool sunk) {
    const double radius = std::min(height * 0.3, 30.0);
    const Rect base = Rect{0, kKeyDepth, width, height - kKeyDepth}.grown(-1.5);
    Rect face = base;
    if (!sunk) face.y -= kKeyDepth;
    const Rect gloss{face.x + 7, face.y + 5, face.width - 14, std::min(face.height * 0.36, 34.0)};
    return Drawing::markup({0, 0, width, height},
                           svgRect(base.grown(1.5), radius + 1.5, flat(kInk, 0.28)) +
                               svgRect(face, radius, inked(fill)) +
                               (sunk ? "" : svgRect(gloss, radius - 6, flat(kWhite, 0.4))));
}

}  // namespace

Rgb mix(Rgb from, Rgb to, double share) {
    ColorTransform blend = ColorTransform::solid(to);
    blend.redMultiplier = blend.greenMultiplier = blend.blueMultiplier = 1 - share;
    for (double* offset : {&blend.redOffset, &blend.greenOffset, &blend.blueOffset}) {
        *offset *= share;
    }
    return blend.apply(from);
}

std::string svgRect(const Rect& area, double radius, std::string_view attributes) {
    const double corner = std::min({radius, area.width / 2, area.height / 2});
    return "<rect" + attribute("x", numberText(area.x)) + attribute("y", numberText(area.y)) +
           attribute("width", numberText(area.width)) +
           attribute("height", numberText(area.height)) + attribute("rx", numberText(corner)) +
           " " + std::string(attributes) + "/>";
}

std::string inked(Rgb fill, double outline) {
    return flat(fill) + inkStroke(outline);
}

std::string outlined(double outline) {
    return attribute("fill", "none") + inkStroke(outline);
}

std::string flat(Rgb fill, double opacity) {
    return attribute("fill", svgColor(fill)) + attribute("fill-opacity", numberText(opacity));
}

Drawing plate(const Rect& area, Rgb fill, double radius, double outline) {
    return Drawing::markup(area, svgRect(area.grown(-outline / 2), radius, inked(fill, outline)));
}

Drawing card(const Rect& area, Rgb rim) {
    constexpr double kDrop = 8;
    const Rect face = Rect{area.x, area.y, area.width, area.height - kDrop}.grown(-2);
    const Rect shadow{area.x, area.y + kDrop, area.width, area.height - kDrop};
    return Drawing::markup(area, svgRect(shadow, 38, flat(kInk, 0.3)) +
                                     svgRect(face, 36, inked(rim, 4)) +
                                     svgRect(face.grown(-13), 25, flat(kCream)));
}

ButtonLooks buttonLooks(double width, double height, Rgb fill) {
    const Rgb hovered = fill == kWhite || fill == kCream ? kYellow : mix(fill, kWhite, 0.45);
    return {key(width, height, fill, false), key(width, height, hovered, false),
            key(width, height, mix(fill, kInk, 0.14), true)};
}

}  // namespace qf::ui
