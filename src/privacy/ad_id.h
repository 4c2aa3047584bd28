#pragma once

#include "device/advertising_id.h"
#include "device/singleton.h"

namespace qf {

/// Obtains the device's advertising identifier, after the tracking prompt where one is allowed.
class AdId : public Tracked, public Singleton<AdId> {
public:
    static constexpr std::string_view kComponentName = "AdId";
    /// Ends every `loadIDFA`, on `events()`.
    static constexpr std::string_view IDFA_RECEIVED = "IDFA_RECEIVED";

    static void init();

    explicit AdId(const Marker* marker = nullptr);

    void loadIDFA();

    const std::optional<std::string>& id() const { return id_; }
    /// Despite its name, true when tracking is limited, is refused or has no identifier to use.
    bool trackingEnabled() const { return trackingEnabled_; }

private:
    void promptAnswered(TrackingStatus status);
    void actOn(TrackingStatus status);
    void identifierComplete(const AdvertisingIdEvent& event);
    void finish(std::optional<std::string> id, bool limited);

    std::optional<std::string> id_;
    bool trackingEnabled_ = false;
};

}  // namespace qf
