/*
 * Passes the application's online state on to the rest of the game, repeating its NETWORK_CHANGE
 * to listeners as CHANGE.
 */
#include "device/network_info.h"

#include "runtime/core/application.h"
#include "runtime/core/components.h"
#include "runtime/time/scheduler.h"

namespace qf {

bool networkKnownUnreachable() {
    const auto* network = findComponent<NetworkInfo>();
    // Without the component the answer is false, since an unknown state does not count as
    // unreachable.
    return network && !network->isReachable();
}

HostNetworkInfo::HostNetworkInfo() {
    application().addEventListener(Application::NETWORK_CHANGE, {this, &HostNetworkInfo::notify});
}

bool HostNetworkInfo::isReachable() const {
    return application().isOnline();
}

void HostNetworkInfo::watch(Listener listener) {
    addEventListener(CHANGE, std::move(listener));
    // The zero timeout puts the first notice after the return from this call. It is an ordinary
    // CHANGE, so earlier listeners hear it too.
    setTimeout(0, {this, &HostNetworkInfo::notify});
}

}  // namespace qf
