#pragma once

#include <string>
#include <string_view>

namespace qf {

/// One platform's unit identifiers at the ad network. Without a banner or rewarded unit that kind
/// of ad is left out.
struct AdUnits {
    std::string banner;
    std::string interstitial;
    std::string rewarded;

    /// This device's units from the settings: the game's own, or the network's samples.
    static AdUnits fromSettings(bool test = false);
};

}  // namespace qf
