#pragma once

#include "ads/ad_request_builder.h"
#include "ads/ad_units.h"
#include "ads/loading_transition.h"

namespace qf {

/// The game's only door to the ad network, which it does not contact before consent is settled.
class AdMobAsV3 : public EventDispatcher {
public:
    /// An interstitial or a rewarded video cannot be loaded or shown.
    static constexpr std::string_view FAILED_LOAD = "FAILED_LOAD";
    static constexpr std::string_view SCREEN_PRESENTED = "SCREEN_PRESENTED";
    static constexpr std::string_view SCREEN_DISMISSED = "SCREEN_DISMISSED";
    /// The loading transition ended without an interstitial.
    static constexpr std::string_view TIMER_ENDED = "TIMER_ENDED";
    static constexpr std::string_view DESTROY_BANNER = "DESTROY_BANNER";
    /// A rewarded video has loaded.
    static constexpr std::string_view REWARDED_RECEIVED = "REWARDED_RECEIVED";
    static constexpr std::string_view REWARDED_OPENED = "REWARDED_OPENED";
    static constexpr std::string_view REWARDED_REWARDED = "REWARDED_REWARDED";
    static constexpr std::string_view REWARDED_CLOSED = "REWARDED_CLOSED";
    static constexpr std::string_view ACTIVATE_ON = "ACTIVATE_ON";

    /// The boot object must exist.
    explicit AdMobAsV3(Sprite& stage, AdUnits units = AdUnits::fromSettings(),
                       bool preloadInterstitial = true);

    bool isSupported() const { return static_cast<bool>(network_); }
    /// Whether the application is in the background.
    bool deactivateMode() const { return deactivateMode_; }

    /// Preloads an interstitial.
    void loadInterstitialAd();
    /// Runs the loading transition and then shows the interstitial, if it may. SCREEN_DISMISSED or
    /// FAILED_LOAD follows, unless the application is in the background.
    void showInterstitialAd();

    void rewardVideoLoadNewOne();
    /// REWARDED_CLOSED or FAILED_LOAD follows, perhaps from inside this call, unless the
    /// application is in the background.
    void showRewardAd();
    /// Whether the video last asked for has earned its reward.
    bool didReceiveReward() const { return rewardReceived_; }

    // The banner view, into which no banner is ever loaded.
    void setVisibility(bool visibility);
    void destroyAd();

    /// A rewarded video was asked for in vain while the network is unreachable.
    Callback onOffline;

private:
    void initialise();
    void initialisedHandler();
    void onActivate();
    void onDeactivate();
    void onExiting();
    bool supports(AdFormat format) const { return network_ && network_->supports(format); }
    bool mayShow(const FullScreenAd* ad, double msAfterActivation) const;
    void fail(std::string_view reason);

    void createInterstitial();
    void showLoadingCallBack();
    void endWithoutInterstitial();
    void onInterstitialShown();
    void onInterstitialFailed(const AdErrorEvent& event);
    void onInterstitialDismissed();

    void createRewardedVideo();
    void onRewardLoaded();
    void onRewardShown();
    void onRewardFailed(const AdErrorEvent& event);
    void onReward(const AdRewardEvent& event);
    void onRewardDismissed();

    Weak<AdNetwork> network_;
    AdUnits units_;
    bool preloadInterstitial_;
    AdRequestBuilder requests_;
    LoadingTransition transition_;
    std::unique_ptr<FullScreenAd> interstitial_;
    std::unique_ptr<FullScreenAd> rewardedVideoAd_;
    std::unique_ptr<AdBannerView> adView_;

    bool showAds_ = true;
    bool deactivateMode_ = false;
    /// The game time of the last activation.
    double timerLastActivate_ = 0;
    /// How many interstitials this run has shown.
    int interstialShowedUp_ = 0;
    bool rewardReceived_ = false;
    bool rewardAdLoaded_ = false;
};

}  // namespace qf
