/*
 * Reloads ads and triggers the SDK when the network goes from unreachable to reachable. onChange()
 * compares each notice with the one before it. A return that happens in the background is put off
 * until the ad wrapper reports ACTIVATE_ON.
 */
#include "ads/network_info_state.h"

#include <utility>

#include "ads/ad_log.h"
#include "device/network_info.h"
#include "runtime/core/components.h"
#include "runtime/core/dispatch.h"
#include "runtime/core/strings.h"
#include "sdk/vor_kelt.h"

namespace qf {
namespace {

void watchLog(const std::string& message) {
    debugLog("[NetworkInfoState] " + message);
}

}  // namespace

NetworkInfoState::NetworkInfoState(AdMobAsV3& admob) : admob_(admob) {
    if (auto* network = findComponent<NetworkInfo>()) {
        network->watch({this, &NetworkInfoState::onChange});
    }
}

void NetworkInfoState::onChange() {
    watchLog("inApp_networkInfo_changeHandler calle");
    const bool reachable = !networkKnownUnreachable();
    const bool wasReachable = std::exchange(previousNetworkState_, reachable);
    watchLog("inApp_networkInfo_changeHandler calle state : " + flagText(reachable) +
             " - previous state : " + flagText(wasReachable));
    // The first notice only stores its state. Offline and then online therefore reloads on the
    // second notice, while a first notice of online does nothing.
    if (!std::exchange(inited_, true)) return watchLog("network null");
    if (!reachable || wasReachable) return;

    watchLog("connection is back on");
    // In the background the wrapper's showAds_ is false, so an interstitial load asked for now
    // would be dropped.
    if (admob_.deactivateMode()) {
        admob_.addEventListener(AdMobAsV3::ACTIVATE_ON,
                                {this, &NetworkInfoState::admobActivateBackOn});
    } else {
        watchLog("reload admob now");
        reload();
    }
}

void NetworkInfoState::admobActivateBackOn() {
    watchLog("reload admobActivateBackOn");
    // One return of the network is worth one reload; left in place, the listener would reload on
    // each later activation.
    admob_.removeEventListener(AdMobAsV3::ACTIVATE_ON,
                               {this, &NetworkInfoState::admobActivateBackOn});
    reload();
}

void NetworkInfoState::reload() {
    admob_.loadInterstitialAd();
    admob_.rewardVideoLoadNewOne();
    VorKelt::hndNewWork();
}

}  // namespace qf
