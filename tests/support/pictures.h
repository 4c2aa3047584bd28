#pragma once

#include <string>
#include <vector>

#include "runtime/display/image.h"

namespace qf {

/// The files in the photo folder, sorted.
std::vector<std::string> pictureNames();
std::string pictureBytes(const std::string& name);

/// Whether the bytes are a picture of the same size and colours.
bool samePixels(const std::string& bytes, const Image& expected);

/// The names of the exporter's notices that the player can see.
std::vector<std::string> noticesInSight();

}  // namespace qf
