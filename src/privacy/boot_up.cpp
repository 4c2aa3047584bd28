/*
 * Runs the start-up chain one event at a time: a frame tick calls initRoot, closed forms lead to
 * hndFormsClosed, the consent request to requestIDFA, and the identifier to startApp. The consent
 * values live in PrivacyPolicy and the getters read them afresh on each call, while iba_ and
 * advertiserId_ hold what startApp last worked out. The first pass through startApp finishes the
 * boot and dispatches CONSENT_ACQUIRE; later passes refresh the values and log them.
 */
#include "privacy/boot_up.h"

#include <utility>

#include "device/app_group_store.h"
#include "device/application_extension.h"
#include "privacy/ad_id.h"
#include "privacy/advert_consent.h"
#include "privacy/consent_log.h"
#include "privacy/corner_menu.h"
#include "privacy/privacy_policy.h"
#include "runtime/core/dispatch.h"
#include "runtime/core/strings.h"
#include "runtime/time/scheduler.h"

namespace qf {
namespace {

Value global(std::string_view name) {
    return PrivacyPolicy::INS().getGlobalValue(name);
}

}  // namespace

// Only the call that creates the instance uses its host, which is held by reference and so must
// outlive the instance.
BootUp& BootUp::init(BootHost& host) {
    if (!findComponent<BootUp>()) {
        debugLog("BootUp class");
        create(host);
    }
    debugLog("BootUp instance already created");
    return instance();
}

void BootUp::log_trace(std::string_view message) {
    debugLog("[BootUp] " + std::string(message));
}

BootUp::BootUp(BootHost& host, const Marker* marker) : Singleton(marker), host_(host) {
    // Waits for a tick because initRoot needs the parent clip, which the caller can set only after
    // construction.
    addTick({this, &BootUp::initRoot});
}

void BootUp::addConfigBtn(MovieClip& clip) {
    clip.add<BtnConfigMc>("btnConfigMc", clip);
}

bool BootUp::isCoppa() const {
    return global("int_coppa").flag();
}

bool BootUp::isCoppaEU() const {
    return global("int_coppa_eu").flag();
}

bool BootUp::isCoppaWR() const {
    return global("int_coppa_wr").flag();
}

bool BootUp::isFundingChoice() const {
    return global("int_fundingchoice").flag();
}

bool BootUp::isSkipFundingChoice() const {
    return global("int_skip_fundingchoice").flag();
}

std::string BootUp::getContentRating() const {
    return global("str_content_rating").textIfSet().value_or("");
}

std::optional<std::string> BootUp::approximativeRegion() const {
    return global("str_country").textIfSet();
}

int BootUp::agree() const {
    return global("int_agree").integer();
}

std::optional<std::string> BootUp::os() const {
    return global("str_os").textIfSet();
}

void BootUp::initRoot() {
    removeTick({this, &BootUp::initRoot});
    log_trace("initRoot");
    AppGroup::init();
    if (!parent()) throw std::logic_error("the boot object has not been added to the main clip");

    PrivacyPolicy& policy = PrivacyPolicy::INS();
    policy.severStringLoaded = {this, &BootUp::hndSeverStringLoaded};
    policy.allFormsClosedFun = {this, &BootUp::hndFormsClosed};
    policy.btnConfigMagnetCorner = true;
    policy.popupSize = 1.19;
    policy.btnConfigSize = 0.75;
    policy.btnConfigBorder = -12;
    policy.init(*parent(), STAGE_WIDTH, STAGE_HEIGHT);

    // Has to be set before the chain goes on, because the tracking prompt and the choice of
    // tracking id both depend on os().
    policy.setGlobalValue("str_os", PlatformPrivacy().platformOS());
    // An int_agree that is already set means the question has been answered, so the chain
    // continues without waiting for the forms to close.
    if (global("int_agree").isSet()) hndFormsClosed();
}

void BootUp::hndSeverStringLoaded() {
    host_.showLoadingBar(false);
}

void BootUp::hndFormsClosed() {
    logIabValues("TFC BEFORE");
    // Registered before init, which can dispatch COMPLETED before it returns when there is no
    // consent service.
    AdvertConsent::events().addEventListener(AdvertConsent::COMPLETED,
                                             {this, &BootUp::requestIDFA});
    AdvertConsent::init();

    if (global("int_fundingchoice").integer() != 1) {
        log_trace("No FundingChoices we use the old method to gather consent");
        requestIDFA();
        return;
    }
    log_trace("Will request consent from funding choice");
    log_trace("skip_fundingchoice : " + global("int_skip_fundingchoice").text());
    host_.setPreloaderActive(true);
    if (isSkipFundingChoice()) {
        log_trace("skip_fundingchoice");
        requestIDFA();
    } else {
        AdvertConsent::instance().loadConsent();
    }
}

void BootUp::requestIDFA() {
    AdvertConsent::events().removeEventListener(AdvertConsent::COMPLETED,
                                                {this, &BootUp::requestIDFA});
    log_trace("requestIDFA from BootUp");
    // The listener goes on before loadIDFA, which without the identifier extension dispatches
    // IDFA_RECEIVED during the call.
    AdId::events().addEventListener(AdId::IDFA_RECEIVED, {this, &BootUp::startApp});
    AdId::init();
    AdId::instance().loadIDFA();
}

void BootUp::startApp() {
    log_trace("startApp() called");
    AdId::events().removeEventListener(AdId::IDFA_RECEIVED, {this, &BootUp::startApp});
    // The order matters from here: chooseTrackingId reads advertiserId_ on Android, and
    // forcePublisherConsent reads the int_iba that decideInterestBasedAds may have lowered.
    advertiserId_ = AdId::instance().id();
    log_trace("Device OS : " + Value(os()).text());
    AdvertConsent::instance().setTrackingId(chooseTrackingId());
    decideInterestBasedAds();

    if (!isFundingChoice()) {
        forcePublisherConsent();
        if (host_.sdkStarted()) {
            // Non-personalised ads are reported for int_coppa_wr, or when interest-based ads are
            // off and no child flag is set. With only int_coppa set the result is false, even if
            // iba_ is false.
            logConsentSummary("RESUME", isCoppaWR() || (!iba_ && !hasChildFlag()));
        }
    }
    // exchange returns the old flag while setting it, so only the first pass gets false and
    // finishes the boot.
    if (!std::exchange(startAppStarted_, true)) {
        finishFirstPass();
        return;
    }
    log_trace(" +++[CONSENT_PROBABLY_CHANGED]:!!!!");
    logConsentValues();
    log_trace("startApp() prevent from executing more...");
}

std::optional<std::string> BootUp::chooseTrackingId() const {
    if (hasChildFlag()) return std::nullopt;
    if (os() == "AND") return advertiserId_;
    const auto* extension = findComponent<ApplicationExtension>();
    if (os() == "IOS" && extension) return extension->deviceUniqueId();
    return std::nullopt;
}

void BootUp::decideInterestBasedAds() {
    const bool limited = AdId::instance().trackingEnabled();
    // A limit on tracking can only turn int_iba off: 1 becomes 0, while without a limit the value
    // stays as it was.
    if (limited) PrivacyPolicy::INS().setGlobalValue("int_iba", 0);
    const Value iba = global("int_iba");
    log_trace("Tracking Enabled : " + flagText(limited) + " get int_iba value : " + iba.text());
    log_trace("After int_iba value : " + iba.text());
    iba_ = iba.integer() == 1;
}

// Without the ad network's form nobody writes IAB values, so the popup's answer stands in for them.
void BootUp::forcePublisherConsent() {
    AdvertConsent& consent = AdvertConsent::instance();
    // For everyone else AdvertConsent's answers do not depend on the purposes, so there is nothing
    // to force.
    if (!consent.ageToConsent() || !consent.gdprSupported()) return;
    const bool allowed = global("int_iba").flag();
    log_trace(allowed ? "WE FORCE OLD CONFIG IBA" : "WE FORCE OLD CONFIG NPA");
    // Allowed sets entry 0 for consent and all ten for legitimate interest. Refused clears both,
    // so storageSupported turns false and the personalised answers with it.
    consent.setPublisherConsent(allowed ? "1" : "0");
    consent.setPublisherLegitimateInterest(allowed ? "1111111111" : "0");
    if (host_.sdkStarted()) host_.reloadStorageRights();
}

void BootUp::finishFirstPass() {
    host_.showLoadingBar(true);
    PrivacyPolicy::INS().makeCallbackToServer();
    logRule();
    if (os() != "IOS") {
        host_.scanInstalledGames(global("str_app_ids").textIfSet(), global("str_keys").textIfSet());
    }
    host_.startNetworkWatch();
    dispatchEvent(CONSENT_ACQUIRE);
    isInit_ = true;
    log_trace(" +++[CONSENT_ACQUIRE]:!!!!");
    logConsentValues();
    logIabValues("TFC AFTER");
}

}  // namespace qf
