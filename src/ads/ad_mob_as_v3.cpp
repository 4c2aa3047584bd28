/*
 * Starts the ad network only once consent is settled, then builds the ad objects when the network
 * reports that it is ready. Control runs from the constructor to initialise(), at once or on
 * CONSENT_ACQUIRE, and from there to initialisedHandler(). The application's activation events
 * keep showAds_ and timerLastActivate_ up to date, and the interstitial and rewarded code consult
 * both through mayShow().
 */
#include "ads/ad_mob_as_v3.h"

#include "ads/ad_log.h"
#include "privacy/boot_up.h"
#include "runtime/core/application.h"
#include "runtime/core/components.h"
#include "runtime/core/strings.h"
#include "runtime/time/scheduler.h"

namespace qf {

AdMobAsV3::AdMobAsV3(Sprite& stage, AdUnits units, bool preloadInterstitial)
    : network_(findComponent<AdNetwork>()),
      units_(std::move(units)),
      preloadInterstitial_(preloadInterstitial),
      transition_(stage) {
    if (!network_) {
        adLog("AdMob is not supported on this platform.");
        return;
    }
    // Setup comes before the consent check, while initialise() on the network has to wait for it.
    network_->setup();
    BootUp& boot = BootUp::instance();
    if (boot.isInit()) {
        initialise();
    } else {
        boot.addEventListener(BootUp::CONSENT_ACQUIRE, {this, &AdMobAsV3::initialise});
    }
}

void AdMobAsV3::initialise() {
    BootUp& boot = BootUp::instance();
    adLog("consent acquired with IBA value : " + flagText(boot.isIBA()));
    // Without this removal a second consent notice would initialise the network again and double
    // the application listeners.
    boot.removeEventListener(BootUp::CONSENT_ACQUIRE, {this, &AdMobAsV3::initialise});
    adLog("Init AdMob...");
    // The listener goes on before the call below, so that even an immediate answer reaches
    // initialisedHandler().
    network_->addEventListener(AdNetwork::INITIALISED, {this, &AdMobAsV3::initialisedHandler});
    network_->initialise();
    application().addEventListener(Application::DEACTIVATE, {this, &AdMobAsV3::onDeactivate});
    application().addEventListener(Application::EXITING, {this, &AdMobAsV3::onExiting});
    application().addEventListener(Application::ACTIVATE, {this, &AdMobAsV3::onActivate});
}

void AdMobAsV3::initialisedHandler() {
    const bool interstitials = supports(AdFormat::Interstitial);
    adLog("initialisedHandler() called [interstitial support] : " + flagText(interstitials) +
          " id: " + units_.interstitial);
    if (interstitials) createInterstitial();
    if (!units_.rewarded.empty() && supports(AdFormat::Rewarded)) createRewardedVideo();
    if (!units_.banner.empty()) adView_ = network_->createBannerView(units_.banner);
}

void AdMobAsV3::onActivate() {
    adLog("onActivate AdMob");
    timerLastActivate_ = scheduler().now();
    // The flags are set before ACTIVATE_ON goes out, because a listener may load an interstitial
    // at once and loadInterstitialAd() refuses while showAds_ is false.
    showAds_ = true;
    deactivateMode_ = false;
    dispatchEvent(ACTIVATE_ON);
}

void AdMobAsV3::onDeactivate() {
    adLog("onDeactivate AdMob");
    showAds_ = false;
    deactivateMode_ = true;
}

void AdMobAsV3::onExiting() {
    adLog("onExiting AdMob");
    showAds_ = false;
}

bool AdMobAsV3::mayShow(const FullScreenAd* ad, double msAfterActivation) const {
    // The comparison is strict, and before any activation the delay counts from game time 0.
    return ad && ad->isLoaded() && showAds_ &&
           scheduler().now() - timerLastActivate_ > msAfterActivation;
}

void AdMobAsV3::fail(std::string_view reason) {
    adLog(reason);
    dispatchEvent(FAILED_LOAD);
}

void AdMobAsV3::setVisibility(bool visibility) {
    adLog("Toggle visibility.");
    if (adView_) {
        adView_->setVisible(visibility);
    } else {
        adLog("cant change visibility - do you have an ad loaded?");
    }
}

void AdMobAsV3::destroyAd() {
    adLog("Destroying ad.**");
    // After this adView_ is null, so setVisibility() only logs. The event below goes out even if
    // there was no banner.
    adView_.reset();
    dispatchEvent(DESTROY_BANNER);
    adLog("->ad destroyed");
}

}  // namespace qf
