#pragma once

#include "device/platform.h"

namespace qf {

/// The consent side's platform probe, which writes what it finds to the log.
class PlatformPrivacy : public Platform {
public:
    PlatformPrivacy();

    /// "application_id=…&os=…", by which the game introduces itself to the consent server.
    std::string query() const;
};

}  // namespace qf
