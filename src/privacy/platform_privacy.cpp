#include "privacy/platform_privacy.h"

#include "runtime/core/dispatch.h"
#include "runtime/io/http.h"

namespace qf {

PlatformPrivacy::PlatformPrivacy() {
    debugLog(std::string("[Platform]   ") + (installedApp() ? "INSTALLED" : "HOSTED") + ", " +
             (mobile() ? "MOBILE" : "DESKTOP") + ", " + platformOS() +
             ", APP_ID:" + applicationID());
}

std::string PlatformPrivacy::query() const {
    return encodeFields({{"application_id", applicationID()}, {"os", platformOS()}});
}

}  // namespace qf
