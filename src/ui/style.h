#pragma once

#include "runtime/display/button.h"

/// The game's look, shared by every screen and dialog: its colours and the plates drawn with them.
namespace qf::ui {

inline constexpr Rgb kInk = 0x4a2c3f;
inline constexpr Rgb kWhite = 0xffffff;
inline constexpr Rgb kCream = 0xfff8f0;
inline constexpr Rgb kMint = 0xa8e6cf;
inline constexpr Rgb kYellow = 0xffe08a;
inline constexpr Rgb kCoral = 0xffb3a7;
inline constexpr Rgb kPink = 0xffc9de;
inline constexpr Rgb kSky = 0xcfe3ff;
inline constexpr Rgb kLilac = 0xe2ccf5;

/// The colour that lies `share` of the way from `from` to `to`.
Rgb mix(Rgb from, Rgb to, double share);

/// An SVG rounded rectangle with the given attributes, for `Drawing::markup`.
std::string svgRect(const Rect& area, double radius, std::string_view attributes);
/// The attributes of a fill with the ink outline.
std::string inked(Rgb fill, double outline = 3);
/// The attributes of the ink outline alone.
std::string outlined(double outline);
/// The attributes of a fill alone.
std::string flat(Rgb fill, double opacity = 1);

/// A rounded plate with an ink outline that fills the area exactly.
Drawing plate(const Rect& area, Rgb fill, double radius = 18, double outline = 3);

/// A dialog's cream card with a coloured rim and a shadow, which fills the area exactly.
Drawing card(const Rect& area, Rgb rim = kLilac);

/// A glossy key from the origin to that size: lighter under the pointer, sunk when pressed.
ButtonLooks buttonLooks(double width, double height, Rgb fill);

}  // namespace qf::ui
