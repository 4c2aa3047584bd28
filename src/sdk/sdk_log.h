#pragma once

#include <string>

#include "runtime/core/components.h"
#include "runtime/core/dispatch.h"

namespace qf {

/// The SDK's log, which holds only its last line. The debug output shows each line as it comes.
class SdkLog : public Tracked {
public:
    static constexpr std::string_view kComponentName = "VorKelt.log";

    static const std::string& testEventText() { return sharedComponent<SdkLog>().line_; }

    static void debugLog(const std::string& line) {
        sharedComponent<SdkLog>().line_ = line;
        qf::debugLog(line);
    }

    static void log(const std::string& text) { debugLog("[VorKelt] " + text); }

private:
    std::string line_;
};

}  // namespace qf
