/*
 * Starts the SDK and passes the game's requests to its parts. `initWithData` must come first for
 * the panel, the interstitial and the campaign, whose calls do nothing before it. The register is
 * the exception: it is made on first need, by the start or by a scan.
 */
#include "sdk/sdk.h"

#include "privacy/boot_up.h"
#include "sdk/native_bridge.h"
#include "sdk/sdk_log.h"

namespace qf {
namespace {

/// Ahead of the game's own key handler, which would open its leave dialog.
constexpr int kKeyPriority = 100;

}  // namespace

// `initData` must be filled in before this. The client is made last because it is given the other
// parts, and its presence is what `inited` reports.
void Sdk::initWithData() {
    connection_.key = initData.key;
    connection_.age = BootUp::instance().getContentRating();
    banner_.style = initData.bannerStyle;
    SdkLog::log("\t\t+++INIT [v3.7]");

    interstitial_.emplace(Bound<const Json&>{&reports_, &Reports::interstitialClick});
    moreGames_.emplace(initData.key, Bound<const GameInfo&>{&reports_, &Reports::moreAppSendClick});
    // The connection keeps a plain pointer, which stays good because the register is made once and
    // held until the end.
    connection_.installedGames = &needRegister();
    client_.emplace(connection_, banner_, *moreGames_, *interstitial_);
    client_->getAuthHnd();

    application().addEventListener(Application::NETWORK_CHANGE, {this, &Sdk::hndNewWork});
    application().addEventListener(KeyEvent::KEY_DOWN, {this, &Sdk::hndKeyDown}, kKeyPriority);
    // The extension is optional here. A failure is logged and the rest of the SDK goes on without
    // it.
    try {
        extension::Vorkelt::init();
    } catch (const std::exception& failure) {
        SdkLog::log(std::string("ERROR::") + failure.what());
    }
}

// Asks for authorisation again, since an earlier request may have failed for want of a network.
void Sdk::hndNewWork() {
    if (!inited()) return;
    client_->getAuthHnd();
    SdkLog::debugLog("[NTWORK EVENT]:");
    SdkLog::debugLog("[hndNewWork]:VorKelt::hndNewWork");
}

void Sdk::scanInstalledGames(const std::optional<std::string>& appIds,
                             const std::optional<std::string>& appKeys) {
    SdkLog::debugLog("scanInstalledGames appIds : " + appIds.value_or("null"));
    SdkLog::debugLog("scanInstalledGames appKeys : " + appKeys.value_or("null"));
    // Covers absent as well as empty lists, which makes the dereferences below valid.
    if (appIds.value_or("").empty() || appKeys.value_or("").empty()) return;
    SdkLog::debugLog("scanInstalledGames length fine");
    needRegister().retrieveInstalledGamesFromExternalFilesDir(initData.key, *appIds, *appKeys);
}

void Sdk::showMoreGamesApp() {
    if (!inited()) return;
    // Comes before the test of `moreGamesEnable`, so the list is asked for even when the panel
    // then stays closed.
    client_->loadListForMoreGamesApp();
    if (!moreGames_->moreGamesEnable) return;
    moreGames_->show();
    reports_.moreAppSendImpressions(client_->moreGamesAppList());
}

// Nothing is reported unless the advert agrees to show. The answer to the report supplies the next
// list of games.
void Sdk::showInterstitialAds(int delayMilSec) {
    if (!inited() || !interstitial_->show(delayMilSec)) return;
    const auto takeNext = [this](const Json& data) {
        interstitial_->newGamesListFromServer(data, false);
    };
    reports_.interstitialSendImpressions(interstitial_->firstGame(), {this, takeNext});
}

void Sdk::showBanner(const BannerPlacement& placement, Sprite& parent) {
    // A banner that is already built is taken down first. This goes through `hideBanner`, which
    // also closes the more-games panel.
    if (banner_.isBuilt()) hideBanner();
    banner_.show(placement, parent);
}

void Sdk::hideBanner() {
    if (!inited()) return;
    moreGames_->hide();
    banner_.hide();
}

StorageInstalledGames& Sdk::needRegister() {
    if (!register_) register_ = std::make_unique<StorageInstalledGames>(initData.key);
    return *register_;
}

void Sdk::getCampaign() {
    if (inited()) client_->getCampaign();
}

// Uses `moreGames_` unchecked, which holds because the listener is added only after the panel
// exists.
void Sdk::hndKeyDown(KeyEvent& event) {
    if (event.key != Key::Back && event.key != Key::Menu) return;
    // Back loses its default action even with no panel open. The event is kept from later handlers
    // only if `hide` gives true.
    if (event.key == Key::Back) event.preventDefault();
    if (moreGames_->hide()) event.stopImmediatePropagation();
}

}  // namespace qf
