#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qf {

enum class PictureFormat { Png, Jpeg };

/// The bytes of a picture file that shows the SVG document at its own size, or none for a faulty
/// document. It uses none of the run's services, so any thread may call it.
std::optional<std::string> svgToPicture(std::string_view svg, PictureFormat format);

}  // namespace qf
