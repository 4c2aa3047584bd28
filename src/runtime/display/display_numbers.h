#pragma once

#include <array>

#include "runtime/display/display_object.h"

namespace qf {

/// A number of a display object, under the name by which scripts and templates address it.
struct DisplayNumber {
    std::string_view name;
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

/// The size comes before the scale, so that the scale wins where a template gives both.
inline constexpr std::array kDisplayNumbers{
    DisplayNumber{"x", &DisplayObject::x, &DisplayObject::setX},
    DisplayNumber{"y", &DisplayObject::y, &DisplayObject::setY},
    DisplayNumber{"width", &DisplayObject::width, &DisplayObject::setWidth},
    DisplayNumber{"height", &DisplayObject::height, &DisplayObject::setHeight},
    DisplayNumber{"scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX},
    DisplayNumber{"scaleY", &DisplayObject::scaleY, &DisplayObject::setScaleY},
    DisplayNumber{"rotation", &DisplayObject::rotation, &DisplayObject::setRotation},
    DisplayNumber{"alpha", &DisplayObject::alpha, &DisplayObject::setAlpha},
};

}  // namespace qf
