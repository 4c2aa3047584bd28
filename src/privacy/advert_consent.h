#pragma once

#include <bitset>
#include <optional>

#include "device/consent_service.h"
#include "device/singleton.h"

namespace qf {

/// Answers what the player's consent allows for advertising, tracking and storage, and runs the ad
/// network's own consent form.
class AdvertConsent : public Tracked, public Singleton<AdvertConsent> {
public:
    static constexpr std::string_view kComponentName = "AdvertConsent";
    /// Ends every consent request, on `events()`.
    static constexpr std::string_view COMPLETED = "COMPLETED";

    /// Entry i stands for purpose i + 1 of the IAB's transparency and consent framework.
    using Purposes = std::bitset<10>;

    /// Without the ad extension, the first call dispatches COMPLETED before it returns.
    static void init();

    explicit AdvertConsent(const Marker* marker = nullptr);

    /// Asks the ad network where the consent stands, and shows its form if it stands at that
    /// status.
    void loadConsent(ConsentStatus showContentStatus = ConsentStatus::Required);
    /// Reads the three IAB values from the application defaults again.
    void loadTFCSettings();

    // Each takes a text of "0" and "1", a character for each purpose.
    void setPublisherConsent(std::string_view value);
    void setPublisherLegitimateInterest(std::string_view value);
    void setAdvertSpecialFeatures(std::string_view value);
    const Purposes& publisherConsent() const { return publisherConsent_; }
    const Purposes& publisherLegitimateInterest() const { return publisherLegitimateInterest_; }
    const Purposes& advertSpecialFeatures() const { return advertSpecialFeatures_; }

    // These three are fixed at creation.
    bool gdprSupported() const { return gdprSupported_; }
    bool ageToConsent() const { return ageToConsent_; }
    bool allEnabled() const { return !gdprSupported_ && ageToConsent_; }

    bool storageSupported() const;
    bool basicAdsSupported() const { return true; }
    bool createPersonalisedAdsSupported() const;
    bool selectPersonalisedAdsSupported() const;
    bool measureAdPerformanceSupported() const;

    void setTrackingId(std::optional<std::string> id) { trackingId_ = std::move(id); }
    const std::optional<std::string>& getTrackingId() const { return trackingId_; }

private:
    bool allowsUnderGdpr(int purpose) const;

    void updateSucceeded();
    void updateFailed(const ConsentErrorEvent& error);
    void formLoaded();
    void formDismissed();
    void completeWithFreshValues();
    void complete();

    bool gdprSupported_;
    bool ageToConsent_;
    Purposes publisherConsent_;
    Purposes publisherLegitimateInterest_;
    Purposes advertSpecialFeatures_;
    std::optional<std::string> trackingId_;
    ConsentStatus showStatus_ = ConsentStatus::Required;
    /// The service of the request under way.
    Weak<ConsentService> service_;
};

}  // namespace qf
