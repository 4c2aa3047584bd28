/*
 * Builds and sends the SDK's requests, and fills in the values that depend on consent. Consent is
 * looked up at each call, so a change applies from the next request on.
 */
#include "sdk/server/connection.h"

#include "privacy/advert_consent.h"
#include "sdk/sdk_log.h"
#include "sdk/server/path.h"

namespace qf {

std::string Connection::urlOf(std::string_view route, const Fields& pairs) {
    // The pairs follow an "&", so the base and route must already have opened the query.
    return Path::url() + std::string(route) + "&" + encodeFields(pairs);
}

void Connection::get(std::string_view sender, const std::string& url, Answered answered) {
    SdkLog::debugLog("[Request : " + std::string(sender) + "]:" + url);
    http().get(url, {this, [answered = std::move(answered)](const HttpResult& result) {
                         // A failed request ends here, and the sender's callback is not run.
                         if (!result.ok) return SdkLog::log(result.error);
                         answered(result.body);
                     }});
}

std::string Connection::deviceId() {
    const AdvertConsent& consent = AdvertConsent::instance();
    // A refused consent and a missing id both give "null", so the server cannot tell them apart.
    return consent.measureAdPerformanceSupported() ? consent.getTrackingId().value_or(kNull)
                                                   : kNull;
}

std::string Connection::installedGamesList() const {
    const bool allowed = AdvertConsent::instance().selectPersonalisedAdsSupported();
    // The register may also be unset, which counts as withheld.
    return installedGames && allowed ? installedGames->istalledGames() : kNull;
}

}  // namespace qf
