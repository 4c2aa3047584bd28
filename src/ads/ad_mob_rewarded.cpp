/*
 * Keeps one rewarded video loaded and reports its course as REWARDED events. Loading starts as
 * soon as the ad object exists and again after each dismissal, or after a failed show that used
 * the video up. rewardAdLoaded_ keeps a loaded video from being asked for twice, while
 * rewardReceived_ holds the outcome that didReceiveReward() gives.
 */
#include "ads/ad_log.h"
#include "ads/ad_mob_as_v3.h"
#include "device/network_info.h"

namespace qf {
namespace {

// Milliseconds after an activation during which showRewardAd() answers with FAILED_LOAD even if a
// video is ready.
constexpr double ACTIVATE_TIME_DELAY_REWARD = 2000;

}  // namespace

void AdMobAsV3::createRewardedVideo() {
    rewardedVideoAd_ = network_->createAd(AdFormat::Rewarded, units_.rewarded);
    FullScreenAd& ad = *rewardedVideoAd_;
    ad.addEventListener(FullScreenAd::LOADED, {this, &AdMobAsV3::onRewardLoaded});
    ad.addEventListener(AdErrorEvent::FAILED_TO_SHOW, {this, &AdMobAsV3::onRewardFailed});
    ad.addEventListener(FullScreenAd::SHOWN, {this, &AdMobAsV3::onRewardShown});
    ad.addEventListener(FullScreenAd::DISMISSED, {this, &AdMobAsV3::onRewardDismissed});
    ad.addEventListener(AdRewardEvent::REWARD, {this, &AdMobAsV3::onReward});
    rewardVideoLoadNewOne();
}

void AdMobAsV3::rewardVideoLoadNewOne() {
    // Each path that uses a video up must clear rewardAdLoaded_ first, or this line turns the new
    // load away.
    if (rewardAdLoaded_ || !rewardedVideoAd_) return;
    try {
        rewardedVideoAd_->load(requests_.build(*network_));
    } catch (const std::exception&) {
        // Nobody waits for this load: the next request to show finds no video and says so.
    }
}

void AdMobAsV3::showRewardAd() {
    if (!showAds_) return;
    if (!supports(AdFormat::Rewarded)) return fail("Reward Ad not supported");
    if (mayShow(rewardedVideoAd_.get(), ACTIVATE_TIME_DELAY_REWARD)) {
        adLog("Show Reward Ad");
        rewardedVideoAd_->show();
        return;
    }
    // Cleared before the event, so that a listener which asks didReceiveReward() does not see the
    // reward of an earlier video.
    rewardReceived_ = false;
    dispatchEvent(FAILED_LOAD);
    adLog("The rewarded video is not yet preloaded!");
    if (networkKnownUnreachable()) onOffline();
}

void AdMobAsV3::onRewardLoaded() {
    rewardAdLoaded_ = true;
    adLog("Reward Received");
    dispatchEvent(REWARDED_RECEIVED);
}

void AdMobAsV3::onRewardShown() {
    adLog("Reward Opened");
    dispatchEvent(REWARDED_OPENED);
    rewardReceived_ = false;
    rewardAdLoaded_ = false;
}

void AdMobAsV3::onRewardFailed(const AdErrorEvent& event) {
    rewardReceived_ = false;
    fail("ERROR receiving Reward Ad, error code: '" + std::to_string(event.errorCode) + "'");
    // If the attempt has used the video up, the locked tabs would have no other in this run.
    if (rewardedVideoAd_->isLoaded()) return;
    rewardAdLoaded_ = false;
    rewardVideoLoadNewOne();
}

void AdMobAsV3::onReward(const AdRewardEvent& event) {
    adLog("Reward amount " + std::to_string(event.amount) + " won for type " + event.rewardType);
    // Set before the event, so that listeners already find the reward recorded.
    rewardReceived_ = true;
    dispatchEvent(REWARDED_REWARDED);
}

void AdMobAsV3::onRewardDismissed() {
    adLog("Rewarded video closed.");
    dispatchEvent(REWARDED_CLOSED);
    rewardAdLoaded_ = false;
    // A deactivation while the video was up may have cleared this, and showRewardAd() would then
    // do nothing and send no event.
    showAds_ = true;
    adLog("Preloading next reward");
    rewardVideoLoadNewOne();
}

}  // namespace qf
