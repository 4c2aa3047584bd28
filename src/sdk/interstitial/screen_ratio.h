#pragma once

#include "runtime/io/json.h"

namespace qf {

/// The screen's shape, and the choice of the picture that was drawn for the nearest one.
class ScreenRatio {
public:
    /// 100 for a 4:3 screen and 133 for 16:9.
    static ScreenRatio calcRatio(int screenWidth, int screenHeight);

    explicit ScreenRatio(int ratio) : screenRatio_(ratio) {}

    /// The built-in "frame" or "close" picture for this screen.
    std::string defaultPicture(std::string_view kind) const;
    /// The nearest of a list of addresses, each of which ends in its ratio and an extension.
    std::string findNearestRatioJpg(const Json& urls) const;
    /// The picture of the nearest of a list of creative sets.
    std::string nearestCreative(const Json& creativeSets) const;

private:
    int screenRatio_;
};

}  // namespace qf
