/*
 * Fetches the device's advertising identifier and reports the outcome through one event. loadIDFA
 * passes the known tracking status to actOn, or first waits for the prompt's answer, which then
 * goes the same way. Each outcome reaches finish, which stores the identifier and the limit flag
 * before it dispatches IDFA_RECEIVED. init has to run before instance() is used.
 */
#include "privacy/ad_id.h"

#include "privacy/boot_up.h"
#include "privacy/privacy_policy.h"
#include "runtime/core/dispatch.h"
#include "runtime/core/strings.h"

namespace qf {
namespace {

void log_trace(const std::string& message) {
    debugLog("[AdId] " + message);
}

// The prompt is for iOS, and only when the ad network's form is skipped or the override value is
// set; a player with a child flag also needs int_ask_idfa. With int_coppa 1 and int_ask_idfa 0 the
// result is false.
bool mayPrompt() {
    const BootUp& boot = BootUp::instance();
    const PrivacyPolicy& policy = PrivacyPolicy::INS();
    return boot.os() == "IOS" &&
           (boot.isSkipFundingChoice() ||
            policy.getGlobalValue("int_skip_fundingchoice_idfa_form").flag()) &&
           (!boot.hasChildFlag() || policy.getGlobalValue("int_ask_idfa").flag());
}

}  // namespace

void AdId::init() {
    if (!findComponent<AdId>()) create();
}

AdId::AdId(const Marker* marker) : Singleton(marker) {
    debugLog("AdId called Constructor");
}

void AdId::loadIDFA() {
    auto* extension = findComponent<AdvertisingId>();
    if (!extension) {
        log_trace("IDFA not supported");
        finish(std::nullopt, true);
        return;
    }
    log_trace("IDFA is supported");
    log_trace("IDFA Supported: true");
    log_trace("IDFA Version:   " + extension->version());
    extension->addEventListener(AdvertisingIdEvent::COMPLETE, {this, &AdId::identifierComplete});
    const TrackingStatus status = extension->authorisationStatus();
    log_trace("IDFA Authorisation Status : " + trackingStatusText(status));
    if (status == TrackingStatus::NotDetermined) {
        log_trace("rackingAuthorisationStatus.NOT_DETERMINED");
        if (mayPrompt()) {
            log_trace("Ask For Authorization we skip funding choice");
            extension->requestAuthorisation({this, &AdId::promptAnswered});
            return;
        }
    }
    // An undetermined status that may not prompt arrives here too, and actOn ends it without an
    // identifier.
    actOn(status);
}

void AdId::promptAnswered(TrackingStatus status) {
    log_trace("Authorization received : " + trackingStatusText(status));
    actOn(status);
}

void AdId::actOn(TrackingStatus status) {
    if (status == TrackingStatus::Authorised || status == TrackingStatus::Restricted) {
        findComponent<AdvertisingId>()->requestIdentifier();
    } else {
        finish(std::nullopt, true);
    }
}

void AdId::identifierComplete(const AdvertisingIdEvent& event) {
    debugLog("identifier: " + Value(event.identifier).text());
    debugLog("limit ad tracking: " + flagText(event.limitAdTracking));
    finish(event.identifier, event.limitAdTracking);
}

void AdId::finish(std::optional<std::string> id, bool limited) {
    // Both fields are set first, because listeners such as BootUp::startApp read them during the
    // dispatch.
    id_ = std::move(id);
    trackingEnabled_ = limited;
    events().dispatchEvent(IDFA_RECEIVED);
}

}  // namespace qf
