/*
 * Builds an ad request from the consent values in BootUp. Part of the result travels in the
 * request itself, and the rest goes into the network's configuration, which build() reads, changes
 * and writes back. The builder keeps the last content rating between calls.
 */
#include "ads/ad_request_builder.h"

#include <algorithm>
#include <array>

#include "ads/ad_log.h"
#include "privacy/boot_up.h"
#include "runtime/core/settings.h"
#include "runtime/core/strings.h"

namespace qf {
namespace {

constexpr std::array<std::string_view, 4> kRatings{"G", "PG", "T", "MA"};

/// A child tag, once set, is never taken back.
void applyChildTreatment(AdRequest& request, AdRequestConfiguration& configuration) {
    const BootUp& boot = BootUp::instance();
    // The first matching case wins: if both isCoppaEU() and isCoppa() hold, only the under-age tag
    // is set here.
    if (boot.isCoppaEU()) {
        configuration.tagForUnderAgeOfConsent = true;
        adLog("tag for under age for consent ads served");
    } else if (boot.isCoppa()) {
        configuration.tagForChildDirectedTreatment = true;
        adLog("child directed ads served for USA");
    } else if (boot.isCoppaWR()) {
        request.nonPersonalised = true;
        adLog("NPA served for world");
    } else if (!boot.isIBA() && (!boot.isFundingChoice() || boot.isSkipFundingChoice())) {
        request.nonPersonalised = true;
        adLog("NPA Old Consent Setup");
    } else {
        adLog("normal ads served");
    }
}

}  // namespace

AdRequest AdRequestBuilder::build(AdNetwork& network) {
    AdRequest request;
    AdRequestConfiguration configuration = network.requestConfiguration();
    chooseContentRating();
    configuration.maxAdContentRating = contentRating_;
    applyChildTreatment(request, configuration);
    configuration.testDeviceIds = split(setting("ad_test_devices"), ',');
    // Empty pieces are no device identifiers: "a,,b" leaves a and b.
    std::erase(configuration.testDeviceIds, "");
    network.setRequestConfiguration(std::move(configuration));
    return request;
}

void AdRequestBuilder::chooseContentRating() {
    const std::string wanted = BootUp::instance().getContentRating();
    // From "T", a wanted "PG" gives "PG", an unlisted value gives an empty rating, and an empty
    // value keeps "T". The match is exact, including case.
    if (!wanted.empty()) contentRating_ = std::ranges::count(kRatings, wanted) > 0 ? wanted : "";
    adLog("Content Rating : " + contentRating_);
}

}  // namespace qf
