/*
 * Lets tests look at the stored pictures and at the notices on the stage.
 */
#include "support/pictures.h"

#include <algorithm>

#include "runtime/display/stage.h"
#include "runtime/io/files.h"

namespace qf {

std::vector<std::string> pictureNames() {
    std::vector<std::string> names;
    std::error_code missing;
    const auto folder = files().resolve(Place::Pictures, "").nativePath();
    // With the error code, a folder that does not exist gives an empty list and no exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
        names.push_back(entry.path().filename());
    }
    // Directory order is unspecified.
    std::ranges::sort(names);
    return names;
}

std::string pictureBytes(const std::string& name) {
    return files().resolve(Place::Pictures, name).read().value();
}

bool samePixels(const std::string& bytes, const Image& expected) {
    // The expected image also goes through PNG, so both sides are compared as decoded pictures.
    return Image::decode(bytes).value() == Image::decode(expected.encodePng()).value();
}

std::vector<std::string> noticesInSight() {
    std::vector<std::string> names;
    for (const auto& child : stage().children()) {
        // Hidden notices stay on the stage as children, so the name alone is not enough.
        if (child->visible() && child->name().starts_with("mcAnimText")) {
            names.push_back(child->name());
        }
    }
    return names;
}

}  // namespace qf
