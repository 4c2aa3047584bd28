#pragma once

#include <memory>

#include "sample_server/loopback_server.h"

namespace qf {

class SdkRoutes;

/// A handler that answers as the consent server and the cross-promotion server would, from
/// assets/sample. Each has its own place in the rotation of adverts, which its copies share.
class SampleServer {
public:
    /// Clients cache pictures by their address, so the same port in every run keeps caches useful.
    /// It lies below the range that the system hands out.
    static constexpr int kUsualPort = 28417;

    SampleServer();

    ServerAnswer operator()(const ServerRequest& request) const;

private:
    std::shared_ptr<SdkRoutes> sdkRoutes_;
};

}  // namespace qf
