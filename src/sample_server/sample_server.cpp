/*
 * Offers each request to the consent routes, then to the cross-promotion routes, and answers 404
 * when neither takes it; copies share one SdkRoutes through the pointer.
 */
#include "sample_server/sample_server.h"

#include "sample_server/consent_routes.h"
#include "sample_server/sdk_routes.h"

namespace qf {

SampleServer::SampleServer() : sdkRoutes_(std::make_shared<SdkRoutes>()) {}

ServerAnswer SampleServer::operator()(const ServerRequest& request) const {
    if (auto answer = answerConsentRoute(request)) return *std::move(answer);
    if (auto answer = sdkRoutes_->answer(request)) return *std::move(answer);
    return {404, "There is no page " + request.path};
}

}  // namespace qf
