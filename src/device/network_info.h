#pragma once

#include "runtime/core/events.h"

namespace qf {

/// The network-reachability extension.
class NetworkInfo : public EventDispatcher {
public:
    static constexpr std::string_view kComponentName = "NetworkInfo";
    static constexpr std::string_view CHANGE = "change";

    virtual bool isReachable() const = 0;
    /// Subscribes to CHANGE. A first notice follows soon, whether or not anything has changed.
    virtual void watch(Listener listener) = 0;
};

/// Whether the device can tell that it has no network.
bool networkKnownUnreachable();

/// Reports what the host knows of the network.
class HostNetworkInfo : public NetworkInfo {
public:
    HostNetworkInfo();

    bool isReachable() const override;
    void watch(Listener listener) override;

private:
    void notify() { dispatchEvent(CHANGE); }
};

}  // namespace qf
