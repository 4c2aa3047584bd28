#pragma once

#include "runtime/core/components.h"
#include "runtime/core/events.h"

namespace qf {

/// How the SDK tells the game what the player did.
class SdkEvents {
public:
    static constexpr std::string_view MOREAPPS_CLICKED = "moreAppsClicked";
    static constexpr std::string_view MOREAPPS_DISMISSED = "moreAppsDismissed";
    static constexpr std::string_view BANNER_CLICKED = "bannerClicked";
    static constexpr std::string_view INTERSTITIAL_CLICKED = "interstitialClicked";
    static constexpr std::string_view INTERSTITIAL_DISPLAYED = "interstitialDisplayed";
    static constexpr std::string_view INTERSTITIAL_DISMISSED = "interstitialDismissed";

    /// Announces the events above. It is there before the SDK starts.
    static EventDispatcher& DISPACHER() { return sharedComponent<Dispatcher>(); }

private:
    struct Dispatcher : EventDispatcher {
        static constexpr std::string_view kComponentName = "VorKelt.DISPACHER";
    };
};

}  // namespace qf
