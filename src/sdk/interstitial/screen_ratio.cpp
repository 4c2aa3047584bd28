/*
 * Reduces the screen's shape to one number and picks the entry whose own number lies nearest. The
 * lists differ only in where an entry keeps its ratio, so nearest is handed a function that reads
 * it, either from the end of an address or from a field.
 */
#include "sdk/interstitial/screen_ratio.h"

#include <cmath>
#include <ranges>

#include "runtime/core/strings.h"
#include "runtime/io/loose_json.h"
#include "sdk/panel_geometry.h"

namespace qf {
namespace {

constexpr int kWidestNarrowScreen = 123;

/// Of equally near entries the later wins, and if all are far off, the first. Null for no entries.
Json nearest(const Json& list, int wanted, int (*ratioOf)(const Json&)) {
    const auto entries = loose::entries(list);
    if (entries.empty()) return nullptr;
    const Json* best = &entries.front();
    double bestDistance = 1000;
    for (const Json& entry : std::views::reverse(entries)) {
        // Subtracting as double keeps an extreme ratio in the data from overflowing an int.
        const double distance = std::abs(static_cast<double>(wanted) - ratioOf(entry));
        // The walk runs from the back and skips ties: for 125 with entries 100 and 150, 150 is met
        // first and stays.
        if (distance >= bestDistance) continue;
        bestDistance = distance;
        best = &entry;
    }
    return *best;
}

int ratioInUrl(const Json& url) {
    constexpr std::size_t kDigits = 3;
    constexpr std::size_t kExtension = 4;
    const std::string text = loose::text(url);
    if (text.size() < kDigits + kExtension) return 0;
    // Takes the three characters before a four-character extension, dot included: "frame_133.png"
    // has 13 characters, so it reads from index 6 and gives 133.
    return loose::integer(text.substr(text.size() - kDigits - kExtension, kDigits));
}

int ratioOfSet(const Json& set) {
    return loose::integer(loose::field(set, "ratio"));
}

}  // namespace

ScreenRatio ScreenRatio::calcRatio(int screenWidth, int screenHeight) {
    return ScreenRatio(
        toInt32(100 * DEFAULT_MC_HEIGHT * screenWidth / (DEFAULT_MC_WIDTH * screenHeight)));
}

std::string ScreenRatio::defaultPicture(std::string_view kind) const {
    // A ratio of 123 still takes the "150" picture, and 124 takes the "177" one.
    return std::string(kind) +
           (screenRatio_ > kWidestNarrowScreen ? "_default_177" : "_default_150");
}

std::string ScreenRatio::findNearestRatioJpg(const Json& urls) const {
    return loose::text(nearest(urls, screenRatio_, ratioInUrl));
}

std::string ScreenRatio::nearestCreative(const Json& creativeSets) const {
    const Json set = nearest(creativeSets, screenRatio_, ratioOfSet);
    return loose::text(loose::field(set, "creative_url"));
}

}  // namespace qf
