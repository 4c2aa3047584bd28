#pragma once

#include "runtime/core/application.h"

namespace qf {

enum class DeviceKind { Desktop, Android, Ios };

/// Gives the system the platform code and manufacturer of that kind of device.
void describeDevice(DeviceKind kind, SystemInfo& system);

/// Provides a stand-in for each native extension that such a device has. The game looks them up
/// with `findComponent` and does without those that are absent.
void installExtensions(DeviceKind kind);

}  // namespace qf
