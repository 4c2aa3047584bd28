#include "device/device.h"

#include "device/network_info.h"
#include "runtime/core/components.h"

namespace qf {

void describeDevice(DeviceKind kind, SystemInfo& system) {
    if (kind == DeviceKind::Android) {
        system.runtimeVersion = "AND 1,0";
        system.manufacturer = "Quillfen Android";
    } else if (kind == DeviceKind::Ios) {
        system.runtimeVersion = "IOS 1,0";
        system.manufacturer = "Quillfen iOS";
    }
}

void installExtensions([[maybe_unused]] DeviceKind kind) {
    provideComponent(std::make_shared<HostNetworkInfo>());
}

}  // namespace qf
