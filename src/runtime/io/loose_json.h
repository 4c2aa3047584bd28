#pragma once

#include <span>

#include "runtime/display/effects.h"
#include "runtime/io/json.h"

/// Reading JSON from outside, in which a number may come as a text and any field may be missing.
namespace qf::loose {

/// Null when the value is no object or lacks the field.
const Json& field(const Json& object, std::string_view name);

/// Empty for anything but a list.
std::span<const Json> entries(const Json& list);

/// False for null, false, 0 and the empty text.
bool truthy(const Json& value);

/// A number or numeric text; `fallback` for anything else, and for what is not finite.
double number(const Json& value, double fallback = 0);

/// The whole part of `number`.
int integer(const Json& value);

/// A number read as 0xRRGGBB.
Rgb color(const Json& value, Rgb fallback = 0);

/// A text as it is and anything else as JSON writes it; `fallback` for null.
std::string text(const Json& value, std::string_view fallback = {});

}  // namespace qf::loose
