/*
 * Stands in for the tracking permission and the advertising identifier. The prompt's answer goes
 * into a store, authorisationStatus() reads it back on each call, and an identifier request
 * consults that status when it completes rather than when it is made.
 */
#include "device/advertising_id.h"

#include <array>

#include "runtime/io/store.h"
#include "ui/prompt.h"

namespace qf {
namespace {

constexpr std::string_view kAllowedKey = "allowed";

Store& trackingStore() {
    return openStore("trackingAuthorisation");
}

}  // namespace

std::string trackingStatusText(TrackingStatus status) {
    // The texts follow the order of the enumerators, so Denied, number 2, gives "denied"; at()
    // throws for a number beyond the four.
    constexpr std::array kTexts{"not_determined", "authorised", "denied", "restricted"};
    return kTexts.at(static_cast<std::size_t>(status));
}

TrackingStatus SampleAdvertisingId::authorisationStatus() const {
    // A missing key is not a stored no: a refusal gives Denied even where unasked_ is Authorised.
    if (!trackingStore().has(kAllowedKey)) return unasked_;
    return trackingStore().flag(kAllowedKey) ? TrackingStatus::Authorised : TrackingStatus::Denied;
}

void SampleAdvertisingId::requestAuthorisation(Bound<TrackingStatus> answered) {
    const auto answer = [&](bool allowed) {
        return Callback{this, [this, allowed, answered] {
                            // Stored first, because authorisationStatus() takes the answer from
                            // the store.
                            trackingStore().setFlag(kAllowedKey, allowed);
                            answered(authorisationStatus());
                        }};
    };
    ui::Prompt::show("trackingPrompt", "Allow tracking?",
                     "Quillfen would like to use this device's advertising identifier to choose "
                     "the ads you see. The game is the same either way.",
                     {{"deny", "Don't allow", "close", answer(false)},
                      {"allow", "Allow", "check", answer(true)}});
}

void SampleAdvertisingId::requestIdentifier() {
    const Callback done{this, &SampleAdvertisingId::complete};
    // Success and failure share one handler, which checks the conduct itself, so a failed request
    // still ends in COMPLETE, with the event's defaults.
    answerSoon(identifying, done, done);
}

void SampleAdvertisingId::complete() {
    AdvertisingIdEvent event;
    if (identifying == Conduct::Works && authorisationStatus() == TrackingStatus::Authorised) {
        event.identifier = lastingIdentifier("advertising");
        event.limitAdTracking = limitAdTracking;
    }
    dispatchEvent(event);
}

}  // namespace qf
