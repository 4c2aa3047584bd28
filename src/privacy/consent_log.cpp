/*
 * Writes the state of the consent to the debug log through BootUp::log_trace and changes none of
 * it. There are three views: the raw IAB texts of the application defaults, the raw global values,
 * and a summary of the answers worked out from them. BootUp prints the IAB block before and after
 * the consent steps, so the two can be compared. The summary asks both singletons and therefore
 * needs BootUp and AdvertConsent to exist.
 */
#include "privacy/consent_log.h"

#include "device/application_extension.h"
#include "privacy/advert_consent.h"
#include "privacy/boot_up.h"
#include "privacy/privacy_policy.h"

namespace qf {
namespace {

// The rule stands on both sides of the words, with a space between: "EXCEL" with a rule of 58
// gives 58 + 1 + 5 + 1 + 58 = 123 characters.
std::string banner(std::string_view words, std::size_t ruleLength) {
    const std::string rule(ruleLength, '=');
    return rule + " " + std::string(words) + " " + rule;
}

void logSeparator(std::string_view words) {
    BootUp::log_trace(banner(words, 58));
}

// Taking a Value lets flags, numbers and optional texts share one conversion to text.
void logLine(std::string_view label, const Value& value) {
    BootUp::log_trace(std::string(label) + " : " + value.text());
}

}  // namespace

void logRule() {
    BootUp::log_trace(std::string(54, '='));
}

void logIabValues(std::string_view heading) {
    const auto* extension = findComponent<ApplicationExtension>();
    if (!extension) return;
    BootUp::log_trace(banner(heading, 33) + " ");
    for (const char* name :
         {"IABTCF_gdprApplies", "IABTCF_TCString", "IABTCF_VendorConsents",
          "IABTCF_VendorLegitimateInterests", "IABTCF_PurposeConsents",
          "IABTCF_PurposeLegitimateInterests", "IABTCF_PublisherConsent",
          "IABTCF_PublisherLegitimateInterests", "IABTCF_SpecialFeaturesOptIns"}) {
        // These are the texts as stored, not the purposes that AdvertConsent has parsed or BootUp
        // has forced.
        BootUp::log_trace(std::string("[[[[[[[[[[=========== TFC [") + name +
                          "]= " + extension->defaultText(name));
    }
}

void logConsentValues() {
    logRule();
    for (const char* name : {"int_iba", "str_country", "int_agree", "int_coppa", "int_coppa_eu",
                             "int_coppa_wr", "int_parental_check", "int_callback",
                             "int_btn_consent", "str_content_rating", "int_fundingchoice"}) {
        // The brackets join ": " to the string first; without them two character pointers would be
        // added, which does not compile.
        BootUp::log_trace(name + (": " + PrivacyPolicy::INS().getGlobalValue(name).text()));
    }
}

void logConsentSummary(std::string_view heading, bool nonPersonalisedAds) {
    const BootUp& boot = BootUp::instance();
    const AdvertConsent& consent = AdvertConsent::instance();
    const std::optional<StorageRights> rights = boot.host().storageRights();

    logSeparator(heading);
    logLine("_ageToConsent", consent.ageToConsent());
    logLine("_allEnabled", consent.allEnabled());
    logLine("storageSupported", consent.storageSupported());
    logLine("createPersonalisedAdsSupported", consent.createPersonalisedAdsSupported());
    logLine("selectPersonalisedAdsSupported", consent.selectPersonalisedAdsSupported());
    logLine("measureAdPerformanceSupported", consent.measureAdPerformanceSupported());
    logSeparator("EXCEL");
    logLine("Age", boot.getContentRating());
    logLine("Country", boot.approximativeRegion());
    logLine("Agree", boot.agree());
    logLine("Iba", boot.isIBA());
    logLine("OS", boot.os());
    logLine("AdvertiserId", Value(boot.advertiserId()).text() +
                                " == DeviceId : " + Value(consent.getTrackingId()).text());
    logLine("Device Transmis Ad Request", consent.measureAdPerformanceSupported());
    // Without a register both rights are logged as 0.
    logLine("StorageInstalledGames Enable Write", rights ? Value(rights->enabledWrite) : 0);
    logLine("StorageInstalledGames Enable Read", rights ? Value(rights->enabledRead) : 0);
    logLine("Coppa EU", boot.isCoppaEU());
    logLine("Coppa US", boot.isCoppa());
    logLine("Coppa WR", boot.isCoppaWR());
    logLine("Admob TagForUnderAgeOfConsent", boot.isCoppaEU());
    logLine("Admob TagForChildDirectedTreatment", boot.isCoppa());
    logLine("Admob NonPersonalisedAds", nonPersonalisedAds);
    // Any child flag under the EU's rules makes this true, whereas the Admob tag above follows
    // int_coppa_eu alone: with only int_coppa set there, the two lines differ.
    logLine("AdvertConsent setTagForUnderAgeOfConsent",
            consent.gdprSupported() && !consent.ageToConsent());
    logSeparator("END RESUME");
}

}  // namespace qf
