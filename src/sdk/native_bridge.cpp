/*
 * Wraps the device extension in a single component, made on first use. Calls go out through
 * `call`, and the extension's status events come back through `onStatus`, which turns them into
 * this wrapper's own events. The extension is held weakly, so each call checks that it is still
 * there.
 */
#include "sdk/native_bridge.h"

#include <stdexcept>

#include "runtime/core/components.h"
#include "runtime/core/dispatch.h"
#include "runtime/io/loose_json.h"

namespace qf::extension {

Vorkelt& Vorkelt::service() {
    if (auto* wrapper = findComponent<Vorkelt>()) return *wrapper;
    // The constructor only tests this address and does not keep it, so a local is enough. If it
    // throws, no wrapper is registered and the next use tries again.
    const Marker marker;
    return provideComponent(std::make_shared<Vorkelt>(&marker));
}

bool Vorkelt::isSupported() {
    return std::get<bool>(service().call("isSupported"));
}

Vorkelt::Vorkelt(const Marker* marker) : context_(findComponent<DevicePlugin>(EXT_CONTEXT_ID)) {
    if (!marker) throw std::logic_error(ERROR_SINGLETON);
    if (!context_) throw std::runtime_error(ERROR_CREATION);
    context_->addEventListener(StatusEvent::STATUS, {this, &Vorkelt::onStatus});
}

std::string Vorkelt::uniqueId(std::string_view type) const {
    return std::get<std::string>(call("deviceUniqueId", type));
}

void Vorkelt::addEventListener(std::string_view type, Listener listener, int priority) {
    events_.addEventListener(type, std::move(listener), priority);
    // Removals must also be asked for from the extension. The listener is added first and stays
    // even if that request fails.
    if (type == PackageManagerEvent::PACKAGE_REMOVED) {
        guarded([&] { call("addEventListener", type); });
    }
}

void Vorkelt::dispose() {
    if (context_) context_->dispose();
    // Comes last, since the wrapper may be destroyed with its registration.
    components().remove(kComponentName);
}

DevicePlugin::Result Vorkelt::call(std::string_view function, std::string_view argument) const {
    if (!context_) throw std::runtime_error("the device extension has gone");
    return context_->call(function, argument);
}

// A result of the wrong type also gives the fallback, because `std::get` throws an exception that
// is caught here.
std::string Vorkelt::askOr(std::string_view function, std::string_view fallback) const {
    try {
        return std::get<std::string>(call(function));
    } catch (const std::exception&) {
        return std::string(fallback);
    }
}

// The level is plain text for an error but JSON for a removal. Text that does not parse is
// dropped, while a null name is still announced, without a name. Other codes are ignored.
void Vorkelt::onStatus(const StatusEvent& status) {
    if (status.code == DevicePlugin::EXTENSION_ERROR) {
        ErrorEvent error(status.level);
        events_.dispatchEvent(error);
    } else if (status.code == DevicePlugin::PACKAGE_REMOVED) {
        const std::optional<Json> level = parseJson(status.level);
        if (!level) return;
        const Json& name = loose::field(*level, "packageName");
        PackageManagerEvent removed(name.is_null() ? std::nullopt
                                                   : std::optional(loose::text(name)));
        events_.dispatchEvent(removed);
    }
}

}  // namespace qf::extension
