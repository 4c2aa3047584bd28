#pragma once

#include <set>
#include <string>
#include <variant>

#include "runtime/core/events.h"

namespace qf {

/// A notification from the maker's device extension.
class StatusEvent : public Event {
public:
    static constexpr std::string_view STATUS = "status";

    StatusEvent(std::string_view statusCode, std::string_view statusLevel)
        : Event(STATUS), code(statusCode), level(statusLevel) {}

    std::string code;
    std::string level;
};

/// The maker's own device extension. It is called by name and announces `StatusEvent`s.
class DevicePlugin : public EventDispatcher {
public:
    static constexpr std::string_view kComponentName = "com.vorkelt.Plugin";
    static constexpr std::string_view EXTENSION_ERROR = "extension:error";
    static constexpr std::string_view PACKAGE_REMOVED = "packagemanager:packageremoved";

    using Result = std::variant<std::monostate, bool, std::string>;

    /// Throws when the call fails.
    virtual Result call(std::string_view function, std::string_view argument) = 0;
    /// Ends the notifications that were asked for.
    virtual void dispose() = 0;
};

/// Answers every call of the real extension, with an id that tells nothing of this machine.
class StandInDevicePlugin : public DevicePlugin {
public:
    Result call(std::string_view function, std::string_view argument) override;
    void dispose() override { wanted_.clear(); }

    /// Acts as if the player had uninstalled an app.
    void removePackage(std::string_view packageName);

private:
    std::set<std::string, std::less<>> wanted_;
};

}  // namespace qf
