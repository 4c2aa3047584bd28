#pragma once

#include <optional>

#include "device/stand_in.h"
#include "runtime/core/events.h"

namespace qf {

enum class TrackingStatus { NotDetermined, Authorised, Denied, Restricted };

std::string trackingStatusText(TrackingStatus status);

class AdvertisingIdEvent : public Event {
public:
    static constexpr std::string_view COMPLETE = "complete";

    AdvertisingIdEvent() : Event(COMPLETE) {}

    std::optional<std::string> identifier;
    bool limitAdTracking = true;
};

/// The advertising-identifier extension.
class AdvertisingId : public EventDispatcher {
public:
    static constexpr std::string_view kComponentName = "AdvertisingId";

    virtual std::string version() const = 0;
    virtual TrackingStatus authorisationStatus() const = 0;
    /// Asks the player whether they may be tracked.
    virtual void requestAuthorisation(Bound<TrackingStatus> answered) = 0;
    /// An `AdvertisingIdEvent` follows.
    virtual void requestIdentifier() = 0;
};

/// Gives a made-up identifier, and remembers the player's answer to its tracking prompt.
class SampleAdvertisingId : public AdvertisingId {
public:
    /// `unasked` is the status until the player has answered the prompt.
    explicit SampleAdvertisingId(TrackingStatus unasked) : unasked_(unasked) {}

    std::string version() const override { return "1.0"; }
    TrackingStatus authorisationStatus() const override;
    /// Shows "trackingPrompt", with the buttons "deny" and "allow".
    void requestAuthorisation(Bound<TrackingStatus> answered) override;
    void requestIdentifier() override;

    /// A request that fails completes without an identifier.
    Conduct identifying = Conduct::Works;
    bool limitAdTracking = false;

private:
    void complete();

    TrackingStatus unasked_;
};

}  // namespace qf
