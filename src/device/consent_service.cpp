/*
 * Plays the consent flow: an information update, the loading of the form, then the form itself,
 * whose buttons write IAB values to the application defaults. The status is not kept but worked
 * out from the latest update request and those defaults, so a change to either shows at the next
 * call.
 */
#include "device/consent_service.h"

#include "device/application_extension.h"
#include "ui/prompt.h"

namespace qf {
namespace {

constexpr std::string_view kConsentString = "IABTCF_TCString";

}  // namespace

void SampleConsentService::requestConsentInfoUpdate(const ConsentRequestParameters& parameters) {
    // Recorded whatever the outcome, so even an update that fails moves the status on from
    // Unknown.
    requests.push_back(parameters);
    answer(updating, UPDATE_SUCCESS, UPDATE_FAILURE);
}

ConsentStatus SampleConsentService::consentStatus() const {
    if (requests.empty()) return ConsentStatus::Unknown;
    // The age tag goes before the defaults: it gives NotRequired even when a consent string is
    // stored.
    if (requests.back().tagForUnderAgeOfConsent) return ConsentStatus::NotRequired;
    // The string's presence counts, not its content, so a refusal also gives Obtained.
    return applicationDefaults().has(kConsentString) ? ConsentStatus::Obtained
                                                     : ConsentStatus::Required;
}

bool SampleConsentService::isConsentFormAvailable() const {
    // Relies on the numbering: Required is 2 and Obtained 3, so the form stays available after an
    // answer, while Unknown and NotRequired give false.
    return consentStatus() >= ConsentStatus::Required;
}

void SampleConsentService::loadConsentForm() {
    answer(loadingForm, FORM_LOAD_SUCCESS, FORM_LOAD_FAILURE);
}

void SampleConsentService::showConsentForm() {
    ui::Prompt::show("consentForm", "Sample consent form",
                     "May the ad network keep information on this device, and use it to choose "
                     "and measure the ads you see? The game is the same either way.",
                     {{"refuse", "No, thanks", "close", {this, [this] { dismissForm(false); }}},
                      {"accept", "I agree", "check", {this, [this] { dismissForm(true); }}}});
}

void SampleConsentService::answer(Conduct conduct, std::string_view success,
                                  std::string_view failure) {
    const auto fail = [this, failure] {
        ConsentErrorEvent event(failure, 2, "The consent service cannot be reached.");
        dispatchEvent(event);
    };
    // Both handlers hold only a view of the event's name, so callers have to pass constants that
    // outlive the answer.
    answerSoon(conduct, {this, [this, success] { dispatchEvent(success); }}, {this, fail});
}

void SampleConsentService::dismissForm(bool accepted) {
    const char flag = accepted ? '1' : '0';
    Store& defaults = applicationDefaults();
    defaults.setText("IABTCF_gdprApplies", "1");
    defaults.setText(kConsentString, accepted ? "sample-accepted" : "sample-refused");
    for (const char* key : {"IABTCF_PurposeConsents", "IABTCF_PurposeLegitimateInterests",
                            "IABTCF_PublisherConsent", "IABTCF_PublisherLegitimateInterests"}) {
        // Accepting writes "1111111111" and refusing "0000000000": the one answer holds for all
        // ten positions.
        defaults.setText(key, std::string(10, flag));
    }
    for (const char* key : {"IABTCF_VendorConsents", "IABTCF_VendorLegitimateInterests"}) {
        defaults.setText(key, std::string(1, flag));
    }
    // The form does not ask for the special features, such as the precise location.
    defaults.setText("IABTCF_SpecialFeaturesOptIns", "00");
    // Comes last, so that listeners find the full set of values in the defaults.
    dispatchEvent(FORM_DISMISSED);
}

}  // namespace qf
