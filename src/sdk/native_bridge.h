#pragma once

#include <optional>

#include "device/device_plugin.h"

namespace qf::extension {

class PackageManagerEvent : public Event {
public:
    static constexpr std::string_view PACKAGE_REMOVED = DevicePlugin::PACKAGE_REMOVED;

    explicit PackageManagerEvent(std::optional<std::string> name)
        : Event(PACKAGE_REMOVED), packageName(std::move(name)) {}

    std::optional<std::string> packageName;
};

class ErrorEvent : public Event {
public:
    static constexpr std::string_view ERROR = "error";

    explicit ErrorEvent(std::string errorText) : Event(ERROR), text(std::move(errorText)) {}

    std::string text;
};

/// The SDK's way to the maker's device extension. It announces the two events above.
class Vorkelt : public Tracked {
    /// Only `service` can hand this to the constructor.
    struct Marker {};

public:
    static constexpr std::string_view kComponentName = "Vorkelt";
    static constexpr std::string_view EXT_CONTEXT_ID = DevicePlugin::kComponentName;
    static constexpr std::string_view VERSION = "1.1.129";
    static constexpr std::string_view VERSION_DEFAULT = "0";
    static constexpr std::string_view IMPLEMENTATION_DEFAULT = "unknown";
    static constexpr std::string_view VENDOR = "vendor";
    static constexpr const char* ERROR_CREATION =
        "The native extension context could not be created";
    static constexpr const char* ERROR_SINGLETON =
        "The singleton has already been created. Use Vorkelt.service to access the functionality";

    explicit Vorkelt(const Marker* marker = nullptr);

    // These three make the one wrapper if there is none, and throw without the extension.
    static Vorkelt& service();
    static void init() { service(); }
    static bool isSupported();

    static std::string_view version() { return VERSION; }
    std::string nativeVersion() const { return askOr("version", VERSION_DEFAULT); }
    std::string implementation() const { return askOr("implementation", IMPLEMENTATION_DEFAULT); }
    /// Throws when the extension cannot tell.
    std::string uniqueId(std::string_view type = VENDOR) const;

    void addEventListener(std::string_view type, Listener listener, int priority = 0);

    /// Ends this wrapper's life; the next use makes a new one.
    void dispose();

private:
    DevicePlugin::Result call(std::string_view function, std::string_view argument = {}) const;
    std::string askOr(std::string_view function, std::string_view fallback) const;
    void onStatus(const StatusEvent& status);

    Weak<DevicePlugin> context_;
    EventDispatcher events_;
};

}  // namespace qf::extension
