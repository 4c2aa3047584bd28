#pragma once

#include "runtime/core/dispatch.h"

namespace qf {

/// Writes a line of the ad wrapper to the debug output.
inline void adLog(std::string_view message) {
    debugLog("[AdMob] " + std::string(message));
}

}  // namespace qf
