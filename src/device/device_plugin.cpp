/*
 * Answers the device extension's calls by name and remembers which notifications were asked for. A
 * package's removal is announced only if "addEventListener" has named that event since the last
 * dispose().
 */
#include "device/device_plugin.h"

#include <stdexcept>

#include "runtime/io/json.h"

namespace qf {

DevicePlugin::Result StandInDevicePlugin::call(std::string_view function,
                                               std::string_view argument) {
    if (function == "isSupported") return true;
    if (function == "version") return std::string("1.0");
    if (function == "implementation") return std::string("stand-in");
    if (function == "deviceUniqueId") return "stand-in-" + std::string(argument) + "-id";
    // The other known names have returned by now, so what is left is a subscription or an unknown
    // call.
    if (function != "addEventListener") {
        throw std::invalid_argument("the device extension has no call " + std::string(function));
    }
    // In a set, asking twice for the same notification changes nothing.
    wanted_.emplace(argument);
    return {};
}

void StandInDevicePlugin::removePackage(std::string_view packageName) {
    if (!wanted_.contains(PACKAGE_REMOVED)) return;
    StatusEvent status(PACKAGE_REMOVED, jsonText({{"packageName", packageName}}));
    dispatchEvent(status);
}

}  // namespace qf
