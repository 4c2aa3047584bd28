/*
 * Reads the platform from the first three characters of the runtime version, and the application's
 * identity from its descriptor if there is one.
 */
#include "device/platform.h"

#include "runtime/core/application.h"
#include "runtime/core/components.h"

namespace qf {

Platform::Platform() : platformOS_(application().system.runtimeVersion.substr(0, 3)) {
    if (const auto* descriptor = findComponent<ApplicationDescriptor>()) {
        applicationID_ = descriptor->id;
        installedApp_ = true;
    }
}

bool Platform::mobile() const {
    // Whatever is not one of the three desktop prefixes counts as mobile, even an unknown one.
    return platformOS_ != "WIN" && platformOS_ != "MAC" && platformOS_ != "LNX";
}

}  // namespace qf
