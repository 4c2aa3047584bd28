/*
 * Reads each unit from a settings key made of prefix, kind and platform, such as
 * ad_test_banner_ios, with the Android keys for every manufacturer text without "iOS".
 */
#include "ads/ad_units.h"

#include "runtime/core/application.h"
#include "runtime/core/settings.h"
#include "runtime/core/strings.h"

namespace qf {

AdUnits AdUnits::fromSettings(bool test) {
    const bool ios = contains(application().system.manufacturer, "iOS");
    const auto unit = [&](const std::string& kind) {
        return setting((test ? "ad_test_" : "ad_") + kind + (ios ? "_ios" : "_android"));
    };
    return {unit("banner"), unit("interstitial"), unit("rewarded")};
}

}  // namespace qf
