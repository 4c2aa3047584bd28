#pragma once

#include <memory>

#include "runtime/core/events.h"

namespace qf {

struct AdRequest {
    bool nonPersonalised = false;
};

/// What holds for every request from now on.
struct AdRequestConfiguration {
    /// "G", "PG", "T" or "MA"; empty leaves it unspecified.
    std::string maxAdContentRating;
    bool tagForUnderAgeOfConsent = false;
    bool tagForChildDirectedTreatment = false;
    std::vector<std::string> testDeviceIds;
};

enum class AdFormat { Interstitial, Rewarded };

class AdErrorEvent : public Event {
public:
    static constexpr std::string_view FAILED_TO_SHOW = "failedToShow";

    explicit AdErrorEvent(int code) : Event(FAILED_TO_SHOW), errorCode(code) {}

    int errorCode;
};

class AdRewardEvent : public Event {
public:
    static constexpr std::string_view REWARD = "reward";

    AdRewardEvent(int count, std::string kind)
        : Event(REWARD), amount(count), rewardType(std::move(kind)) {}

    int amount;
    std::string rewardType;
};

/// An interstitial or a rewarded video. Each load is good for one attempt to show it.
class FullScreenAd : public EventDispatcher {
public:
    static constexpr std::string_view LOADED = "loaded";
    static constexpr std::string_view SHOWN = "shown";
    static constexpr std::string_view DISMISSED = "dismissed";

    /// Throws when the request is refused at once. A later failure is not announced.
    virtual void load(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
};

/// The place for a banner, of the adaptive size.
class AdBannerView {
public:
    virtual ~AdBannerView() = default;

    virtual void setVisible(bool visible) = 0;
};

/// The ad extension. Its consent form is the `ConsentService`.
class AdNetwork : public EventDispatcher {
public:
    static constexpr std::string_view kComponentName = "AdNetwork";
    static constexpr std::string_view INITIALISED = "initialised";

    /// Prepares the extension without contacting the network.
    virtual void setup() = 0;
    virtual void initialise() = 0;

    virtual bool supports(AdFormat format) const = 0;
    virtual std::unique_ptr<FullScreenAd> createAd(AdFormat format, std::string unitId) = 0;
    virtual std::unique_ptr<AdBannerView> createBannerView(std::string unitId) = 0;

    virtual AdRequestConfiguration requestConfiguration() const = 0;
    virtual void setRequestConfiguration(AdRequestConfiguration configuration) = 0;
};

}  // namespace qf
