#pragma once

namespace qf {

/// Keeps the current tracking id in the device record, if the player allows storage. Gives true
/// when there was no record before, which the server counts as an install.
bool updateDeviceRecord();

}  // namespace qf
