/*
 * Loads interstitials and shows them behind a timed loading transition. A request to show starts a
 * tick, which advances the transition frame by frame and decides only at its end whether an ad may
 * appear. The network's events then drive the cover, the closing fades and the next preload.
 * Loading and showing both stop quietly while showAds_ is false.
 */
#include "ads/ad_log.h"
#include "ads/ad_mob_as_v3.h"
#include "privacy/boot_up.h"
#include "runtime/time/scheduler.h"

namespace qf {
namespace {

/// An interstitial must not greet a player who has only just come back to the game.
constexpr double ACTIVATE_TIME_DELAY = 7000;
// Counts shows, not loads: with 7 shown another load is still allowed, with 8 it is refused with
// FAILED_LOAD.
constexpr int kInterstialShowedUpMax = 8;

}  // namespace

void AdMobAsV3::createInterstitial() {
    interstitial_ = network_->createAd(AdFormat::Interstitial, units_.interstitial);
    FullScreenAd& ad = *interstitial_;
    ad.addEventListener(FullScreenAd::LOADED, {this, [] { adLog("Interstitial Received"); }});
    ad.addEventListener(AdErrorEvent::FAILED_TO_SHOW, {this, &AdMobAsV3::onInterstitialFailed});
    ad.addEventListener(FullScreenAd::SHOWN, {this, &AdMobAsV3::onInterstitialShown});
    ad.addEventListener(FullScreenAd::DISMISSED, {this, &AdMobAsV3::onInterstitialDismissed});
    if (!preloadInterstitial_) return;
    adLog("preloading interstitial");
    loadInterstitialAd();
}

void AdMobAsV3::loadInterstitialAd() {
    if (!isSupported()) return;
    if (!showAds_) return adLog("show ads false");
    if (!supports(AdFormat::Interstitial)) return fail("Interstitials Ad not supported");
    if (interstialShowedUp_ >= kInterstialShowedUpMax) {
        return fail("reached Maximum Interstitial Limit");
    }
    // Until the network has initialised there is no ad object, and the request ends here without
    // an event.
    if (!interstitial_) return;
    if (interstitial_->isLoaded()) {
        adLog("pending interstitial ready!");
        adLog("preloading ad load interstitial already ready");
        return;
    }
    adLog("pending interstitial not ready!");
    try {
        interstitial_->load(requests_.build(*network_));
        adLog("preloading ad load interstitial");
    } catch (const std::exception& error) {
        fail(std::string("error preloading ad load interstitial , error : ") + error.what());
    }
}

void AdMobAsV3::showInterstitialAd() {
    if (!showAds_) return;
    if (!supports(AdFormat::Interstitial)) return fail("Interstitials not supported");
    adLog("pending interstitial showed!");
    destroyAd();
    transition_.begin();
    addTick({this, &AdMobAsV3::showLoadingCallBack});
}

void AdMobAsV3::showLoadingCallBack() {
    const Callback tick{this, &AdMobAsV3::showLoadingCallBack};
    const bool sound = guarded([&] {
        // Frames in the background do not count, so the transition pauses there. A loading clip
        // that has gone makes advance() throw, which leads to the recovery below.
        if (!transition_.advance(!deactivateMode_)) return;
        // The tick goes before the decision, so that an ad is shown or given up just once per
        // transition.
        removeTick(tick);
        // The delay is judged now and not at the request, so the transition's own time counts
        // towards it. After an activation at 10000 ms, 17000 ms is still too early and 17001 ms
        // will do.
        if (!mayShow(interstitial_.get(), ACTIVATE_TIME_DELAY)) return endWithoutInterstitial();
        adLog("show interstitial now");
        BootUp::instance().host().setPreloaderActive(true);
        interstitial_->show();
        ++interstialShowedUp_;
    });
    if (sound) return;
    adLog("showLoadingCallBack error");
    // The failure may have struck before the tick was removed, and a tick left running would fail
    // again each frame.
    removeTick(tick);
    // This has a guard of its own because the listeners and the fade it starts can fail as well.
    if (!guarded([this] { endWithoutInterstitial(); })) adLog("showLoadingCallBack error sublevel");
}

void AdMobAsV3::endWithoutInterstitial() {
    fail("interstitial not ready or loadinterstitial was set autodisplay to true");
    dispatchEvent(TIMER_ENDED);
    transition_.endWithoutAd();
}

void AdMobAsV3::onInterstitialShown() {
    adLog("Interstitial Opened");
    dispatchEvent(SCREEN_PRESENTED);
    transition_.cover();
}

void AdMobAsV3::onInterstitialFailed(const AdErrorEvent& event) {
    fail("ERROR receiving Interstitial Ad, error code: '" + std::to_string(event.errorCode) + "'");
    // No ad covers the stage here, so the clip goes at once, without the delayed fades.
    transition_.removeLoadingClip();
}

void AdMobAsV3::onInterstitialDismissed() {
    adLog("Interstitial Closed.");
    dispatchEvent(SCREEN_DISMISSED);
    if (preloadInterstitial_) {
        // A deactivation during the ad may have cleared this flag, and loadInterstitialAd() would
        // then return without loading.
        showAds_ = true;
        adLog("preloading next interstitial");
        loadInterstitialAd();
    }
    transition_.endAfterAd();
}

}  // namespace qf
