#include "privacy/privacy_policy.h"

#include <utility>

#include "privacy/ctrl_eu.h"
#include "privacy/policy_screen.h"
#include "privacy/privacy_text.h"
#include "runtime/core/components.h"
#include "runtime/core/dispatch.h"
#include "runtime/core/settings.h"
#include "runtime/display/stage.h"
#include "runtime/time/scheduler.h"

namespace qf {
namespace {

/// It leaves "int_agree" unset, so the server is asked again at the next start.
constexpr const char* kDefaultScript =
    "btnMainConsent.scaleX:'0', onStart:' int_callback=0; int_iba=1; int_age=null; "
    "str_country=null; int_agree=null; int_coppa=0; int_coppa_eu=0; int_parental_check=0; "
    "goto=game;'";

}  // namespace

PrivacyPolicy& PrivacyPolicy::INS() {
    return sharedComponent<PrivacyPolicy>();
}

PrivacyPolicy::PrivacyPolicy()
    : screen_(std::make_shared<McPolicy>()),
      text_(std::make_unique<PrivacyText>(
          *screen_, setting("consent_url") + "privacy.mobile.html?" + platform_.query())) {}

PrivacyPolicy::~PrivacyPolicy() = default;

void PrivacyPolicy::init(Sprite& root, double stgW, double stgH) {
    if (!ctrlEU_) ctrlEU_ = &sharedComponent<CtrlEU>();
    root.addChild(ctrlEU_->shared_from_this());
    ctrlEU_->setScale(stgH / kStageHeight);
    ctrlEU_->setPosition(stgW / 2, stgH / 2);
    ctrlEU_->aspectStageWH = stgW / stgH;
    ctrlEU_->onDeadEnd = {this, &PrivacyPolicy::leaveDeadEnd};

    const bool returning = getGlobalValue("int_agree").integer() == 1;
    if (returning) loadStoredScript();
    gameWaits_ = !getGlobalValue("int_agree").isSet();
    if (returning) {
        leaveDeadEnd();
        return;
    }
    popupLoaderURL_ = http().get(setting("consent_url") + "consent.php?&" + platform_.query(),
                                 {this, &PrivacyPolicy::takeAnswer});
    addTick({this, &PrivacyPolicy::countWait});
}

std::shared_ptr<Sprite> PrivacyPolicy::btnMainPrivacy() const {
    return ctrlEU_ ? ctrlEU_->btnMainPrivacy() : nullptr;
}

std::shared_ptr<Sprite> PrivacyPolicy::btnMainConsent() const {
    return ctrlEU_ ? ctrlEU_->btnMainConsent() : nullptr;
}

Value PrivacyPolicy::getGlobalValue(std::string_view name) const {
    return ctrlEU_ ? ctrlEU_->values().getVal(name) : nullptr;
}

void PrivacyPolicy::setGlobalValue(std::string_view name, const Value& value) {
    if (ctrlEU_) ctrlEU_->values().setVal(name, value);
}

void PrivacyPolicy::makeCallbackToServer(bool checkCallBackVar) {
    if (ctrlEU_) ctrlEU_->values().makeCallbackToServer(checkCallBackVar);
}

void PrivacyPolicy::show() {
    screen_->show();
}

void PrivacyPolicy::hide() {
    screen_->hide();
}

void PrivacyPolicy::loadStoredScript() {
    debugLog("[ccccccccccccccccccccc LOADPOPUPSETTINGS]:");
    // The script may overwrite its own stored text, so it runs from a copy.
    ctrlEU_->parse(std::string(ctrlEU_->values().defaultSettingsData));
    btnMainConsent()->setScaleX(getGlobalValue("int_btn_consent").integer());
}

void PrivacyPolicy::takeAnswer(const HttpResult& result) {
    if (!result.ok) {
        debugLog("\t!!!!\tERROR [PrivacyPolice] loadPopupData: " + result.error);
        loadDefaultGlobVar();
        // The default script has just cleared "int_agree", so the report always goes out here.
        if (!getGlobalValue("int_agree").isSet()) makeCallbackToServer(false);
        return;
    }
    // An empty answer counts as no script, and the wait goes on.
    const bool held = !result.body.empty();
    if (held) endWait();
    severStringLoaded();
    ctrlEU_->parse(result.body);
    if (held) leaveDeadEnd();
}

void PrivacyPolicy::countWait() {
    if (++popupRequestDelay_ > POPUP_REQUST_DELAY) loadDefaultGlobVar();
}

void PrivacyPolicy::endWait() {
    http().cancel(std::exchange(popupLoaderURL_, 0));
    removeTick({this, &PrivacyPolicy::countWait});
}

void PrivacyPolicy::loadDefaultGlobVar() {
    endWait();
    debugLog("[PrivacyPolicy] loadDefaultGlobVar()");
    ctrlEU_->parse(kDefaultScript);
    btnMainConsent()->setScaleX(getGlobalValue("int_agree").number());
}

// A network's login page, a script that ran away or an empty popup would keep the player waiting
// for ever.
void PrivacyPolicy::leaveDeadEnd() {
    if (!gameWaits_ || ctrlEU_->reachedGame() || ctrlEU_->showsPopup()) return;
    gameWaits_ = false;
    ctrlEU_->values().keepScript(kDefaultScript);
    loadDefaultGlobVar();
}

}  // namespace qf
