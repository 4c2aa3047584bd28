#pragma once

#include <functional>
#include <memory>
#include <span>

class QSocketNotifier;

namespace qf {

/// Whether a table of routes, as the kernel lists them, holds a way out of this machine.
bool holdsDefaultRoute(std::span<const unsigned char> listing);

/// Follows whether this machine has a way out to the network, from the kernel's own notices of
/// changed links and routes. Where the system cannot tell, the network counts as reachable.
class RouteWatch {
public:
    using Changed = std::function<void(bool reachable)>;

    /// Calls back once at once, and again whenever the answer changes.
    explicit RouteWatch(Changed changed);
    ~RouteWatch();

    RouteWatch(const RouteWatch&) = delete;
    RouteWatch& operator=(const RouteWatch&) = delete;

private:
    void reread();

    Changed changed_;
    int notices_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    bool reachable_ = true;
};

}  // namespace qf
