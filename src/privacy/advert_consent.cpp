/*
 * Turns the IAB texts in the application defaults into yes-or-no answers about advertising and
 * storage, and drives the ad network's consent request. A request runs from loadConsent through
 * the update, the form's loading and its dismissal, each step started by an event of the service,
 * and each exit ends in complete, which dispatches COMPLETED. Where the stored texts may have
 * changed, completeWithFreshValues reads them again first. The answers combine the parsed purposes
 * with the region and age taken at construction.
 */
#include "privacy/advert_consent.h"

#include "device/application_extension.h"
#include "privacy/boot_up.h"
#include "privacy/privacy_policy.h"
#include "runtime/core/dispatch.h"

namespace qf {
namespace {

// The purposes, as entries of a list.
constexpr int kStoreOnDevice = 0;
// Each index is one below the framework's purpose number: 2 is purpose 3, 3 is purpose 4 and 6 is
// purpose 7.
constexpr int kCreateAdsProfile = 2;
constexpr int kSelectPersonalisedAds = 3;
constexpr int kMeasureAdPerformance = 6;

void log_trace(const std::string& message) {
    debugLog(std::string(78, '=') + " [AdvertConsent] " + message);
}

// Stops at the shorter of the text and the ten entries, so a short or empty text leaves the rest
// false and extra characters are ignored. "0010" sets only entry 2.
AdvertConsent::Purposes getPurposes(std::string_view text) {
    AdvertConsent::Purposes purposes;
    for (std::size_t i = 0; i < purposes.size() && i < text.size(); ++i) {
        purposes[i] = text[i] == '1';
    }
    return purposes;
}

bool regionIsEu() {
    return BootUp::instance().approximativeRegion() == "EU";
}

std::string statusText(ConsentStatus status) {
    return std::to_string(static_cast<int>(status));
}

}  // namespace

void AdvertConsent::init() {
    if (findComponent<AdvertConsent>()) return;
    // The instance has to exist by now, since the listeners of COMPLETED ask for it.
    AdvertConsent& consent = create();
    // Read before complete() so that listeners of COMPLETED already see the stored purposes.
    consent.loadTFCSettings();
    if (!findComponent<ConsentService>()) consent.complete();
    log_trace("country code : " + PrivacyPolicy::INS().getGlobalValue("str_country").text());
}

// Region and age are sampled once, so str_country and the child flags must hold their values
// before the instance is created; BootUp creates it only after the forms have closed.
AdvertConsent::AdvertConsent(const Marker* marker)
    : Singleton(marker),
      gdprSupported_(regionIsEu()),
      ageToConsent_(!BootUp::instance().hasChildFlag()) {}

void AdvertConsent::loadConsent(ConsentStatus showContentStatus) {
    showStatus_ = showContentStatus;
    service_ = findComponent<ConsentService>();
    if (!service_) {
        completeWithFreshValues();
        return;
    }
    debugLog("Adverts is supported");
    debugLog("Show Consent Status : " + statusText(showStatus_));
    // The tag is set only for an EU player with a child flag. The region is read afresh here,
    // while the age is the one from construction.
    const bool underAge = regionIsEu() && !ageToConsent_;
    if (underAge) debugLog("[AdvertConsent] setTagForUnderAgeOfConsent() : true");
    service_->addEventListener(ConsentService::UPDATE_SUCCESS,
                               {this, &AdvertConsent::updateSucceeded});
    service_->addEventListener(ConsentService::UPDATE_FAILURE,
                               {this, &AdvertConsent::updateFailed});
    service_->requestConsentInfoUpdate({.tagForUnderAgeOfConsent = underAge});
}

void AdvertConsent::loadTFCSettings() {
    const auto* extension = findComponent<ApplicationExtension>();
    if (!extension) return;
    setPublisherConsent(extension->defaultText("IABTCF_PublisherConsent"));
    setPublisherLegitimateInterest(extension->defaultText("IABTCF_PublisherLegitimateInterests"));
    setAdvertSpecialFeatures(extension->defaultText("IABTCF_SpecialFeaturesOptIns"));
}

void AdvertConsent::setPublisherConsent(std::string_view value) {
    publisherConsent_ = getPurposes(value);
}

void AdvertConsent::setPublisherLegitimateInterest(std::string_view value) {
    publisherLegitimateInterest_ = getPurposes(value);
}

void AdvertConsent::setAdvertSpecialFeatures(std::string_view value) {
    advertSpecialFeatures_ = getPurposes(value);
}

// Outside the EU's rules a child flag switches off only the measuring: that is the maker's policy.

bool AdvertConsent::storageSupported() const {
    // Outside the EU's rules the purposes are not consulted. Inside them, consent "1" with
    // legitimate interest "0" is enough for storage, but a child flag refuses it whatever the
    // texts say.
    if (!gdprSupported_) return true;
    return ageToConsent_ &&
           (publisherConsent_[kStoreOnDevice] || publisherLegitimateInterest_[kStoreOnDevice]);
}

bool AdvertConsent::createPersonalisedAdsSupported() const {
    return !gdprSupported_ || allowsUnderGdpr(kCreateAdsProfile);
}

bool AdvertConsent::selectPersonalisedAdsSupported() const {
    return !gdprSupported_ || (basicAdsSupported() && allowsUnderGdpr(kSelectPersonalisedAds));
}

bool AdvertConsent::measureAdPerformanceSupported() const {
    return gdprSupported_ ? allowsUnderGdpr(kMeasureAdPerformance) : ageToConsent_;
}

// Storage comes first: when it is refused, every purpose asked for here is refused too.
bool AdvertConsent::allowsUnderGdpr(int purpose) const {
    return storageSupported() && publisherLegitimateInterest_[purpose];
}

void AdvertConsent::updateSucceeded() {
    log_trace("SUCCESS: _consentInformation Success");
    if (!service_->isConsentFormAvailable()) {
        log_trace("FAILED: consent NOT Available");
        completeWithFreshValues();
        return;
    }
    log_trace("SUCCESS: consent Available");
    service_->addEventListener(ConsentService::FORM_LOAD_SUCCESS,
                               {this, &AdvertConsent::formLoaded});
    service_->addEventListener(ConsentService::FORM_LOAD_FAILURE, {this, &AdvertConsent::complete});
    service_->loadConsentForm();
}

void AdvertConsent::updateFailed(const ConsentErrorEvent& error) {
    log_trace("ERROR: [" + std::to_string(error.errorId) + "] " + error.message);
    complete();
}

void AdvertConsent::formLoaded() {
    const ConsentStatus status = service_->consentStatus();
    log_trace("consentLoadFormSuccessHandler() consent status returned : " + statusText(status));
    // With the default Required, any other status ends the request without showing the form.
    if (status != showStatus_) {
        completeWithFreshValues();
        return;
    }
    service_->addEventListener(ConsentService::FORM_DISMISSED,
                               {this, &AdvertConsent::formDismissed});
    service_->showConsentForm();
}

void AdvertConsent::formDismissed() {
    service_->removeEventListener(ConsentService::FORM_DISMISSED,
                                  {this, &AdvertConsent::formDismissed});
    // Marks that the form has been dealt with; what was chosen in it comes from the IAB texts,
    // which the next call reads again.
    PrivacyPolicy::INS().setGlobalValue("int_agree", 1);
    completeWithFreshValues();
}

void AdvertConsent::completeWithFreshValues() {
    loadTFCSettings();
    complete();
}

void AdvertConsent::complete() {
    events().dispatchEvent(COMPLETED);
}

}  // namespace qf
