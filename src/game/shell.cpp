/*
 * Connects the game to the consent flow, the ads and the cross-promotion SDK, and keeps sound,
 * banner and pause state in step with them. `start` builds the services and hooks the SDK's
 * events; the handlers then share `VorKeltOutClick_`, which records that the music was silenced
 * for a trip outside. The methods at the end answer the consent code through the `BootHost`
 * interface. Much of the class dereferences objects that only `start` creates, so it has to run
 * first.
 */
#include "game/shell.h"

#include <utility>

#include "ads/ad_mob_as_v3.h"
#include "ads/network_info_state.h"
#include "device/network_info.h"
#include "game/dialogs/leave_ui.h"
#include "game/dialogs/no_network.h"
#include "game/main_clip.h"
#include "localization/game_texts.h"
#include "privacy/boot_up.h"
#include "runtime/core/application.h"
#include "runtime/core/settings.h"
#include "runtime/display/stage.h"
#include "sdk/vor_kelt.h"

namespace qf {
namespace {

constexpr int kHookPriority = 10;

}  // namespace

Shell::Shell(MainClip& main) : main_(main) {}

// Defined here because the header only forward-declares the types held by `unique_ptr`, and
// deleting them needs their full definitions.
Shell::~Shell() = default;

void Shell::start() {
    main_.addChild(BootUp::init(*this).shared_from_this());
    // The services below look the text table up, so it has to exist first.
    LocalizationGAMETITLE::instance();
    adMob_ = std::make_unique<AdMobAsV3>(stage());
    adMob_->onOffline = {this, &Shell::showNoNetwork};

    VorKelt::init(main_, setting("game_key"));
    const auto hook = [this](std::string_view type, void (Shell::*handler)()) {
        VorKelt::DISPACHER().addEventListener(type, {this, handler}, kHookPriority);
    };
    hook(VorKelt::MOREAPPS_CLICKED, &Shell::vorMoreAppsClicked);
    hook(VorKelt::BANNER_CLICKED, &Shell::vorMoreAppsClicked);
    hook(VorKelt::INTERSTITIAL_CLICKED, &Shell::vorMoreAppsClicked);
    hook(VorKelt::MOREAPPS_DISMISSED, &Shell::vorMoreAppsDismissed);
    hook(VorKelt::INTERSTITIAL_DISPLAYED, &Shell::vorInterstitialsDisplayed);
    hook(VorKelt::INTERSTITIAL_DISMISSED, &Shell::vorInterstitialsDismissed);

    // The rating controller exists only where ads are supported.
    if (adMob_->isSupported()) main_.rating.start();
    leaveui_ = std::make_shared<LeaveUi>(main_);
}

// Needs the panel that `start` creates last.
bool Shell::isPaused() const {
    return leaveui_->resumeOn() || leaveui_->backgroundMode();
}

void Shell::awaitAd(std::string_view closed, const Listener& listener) {
    main_.sounds.activateSound(false);
    main_.preloaderActive = true;
    // A failed load brings no closing event, so the listener waits for both outcomes.
    for (const auto type : {closed, AdMobAsV3::FAILED_LOAD}) {
        adMob_->addEventListener(type, listener);
    }
}

void Shell::endAdWait(std::string_view closed, const Listener& listener) {
    main_.preloaderActive = false;
    // Pass the same `closed` and an equal listener as to `awaitAd`; otherwise the old registration
    // stays and answers the next ad too.
    for (const auto type : {closed, AdMobAsV3::FAILED_LOAD}) {
        adMob_->removeEventListener(type, listener);
    }
    main_.sounds.activateSound(true);
}

void Shell::btnLinkHandler(Event& event) {
    // Keeps the click from the listeners that would still follow on this button.
    event.stopImmediatePropagation();
    if (networkKnownUnreachable()) {
        showNoNetwork();
    } else {
        vorkeltMoreGames();
    }
}

void Shell::vorkeltMoreGames() {
    // The banner stays hidden while the panel is open; `vorMoreAppsDismissed` brings it back.
    adMob_->setVisibility(false);
    VorKelt::showMoreGamesApp();
}

void Shell::showNoNetwork() {
    NNetwork::make(stage()).showDialog();
}

void Shell::vorMoreAppsClicked() {
    // The flag is set before the sound goes off, so that the return knows whether it has music to
    // restore.
    VorKeltOutClick_ = true;
    main_.sounds.activateSound(false);
    vorInterstitialsDisplayed();
}

void Shell::vorInterstitialsDisplayed() {
    main_.vorkeltInterstitial = true;
    application().addEventListener(Application::ACTIVATE, {this, &Shell::vorkeltOnActivate});
}

void Shell::vorInterstitialsDismissed() {
    VorKeltOutClick_ = false;
    adMob_->setVisibility(true);
    main_.vorkeltInterstitial = false;
}

void Shell::vorMoreAppsDismissed() {
    // `exchange` reads and clears the flag in one step. Closing the panel and coming back to the
    // application can both follow one click, and only the first of them switches the music on.
    if (std::exchange(VorKeltOutClick_, false)) main_.sounds.activateSound(true);
    adMob_->setVisibility(true);
}

void Shell::vorkeltOnActivate() {
    // Removed on its first call, so that later activations do not run it again.
    application().removeEventListener(Application::ACTIVATE, {this, &Shell::vorkeltOnActivate});
    // With the pause panel up the flag is still cleared, but the music stays off.
    if (std::exchange(VorKeltOutClick_, false) && !leaveui_->resumeOn()) {
        main_.sounds.activateSound(true);
    }
}

void Shell::showLoadingBar(bool shown) {
    // A late answer of the consent server may find the preloader gone.
    auto* content = main_.findChild<MovieClip>("bar_content");
    if (!content) return;
    content->setVisible(shown);
    // Hiding leaves the clip's frame as it was; showing rewinds it to frame 1, whereas the
    // preloader's own start moves it to frame 2.
    if (shown) content->gotoAndStop(1);
}

void Shell::setPreloaderActive(bool active) {
    main_.preloaderActive = active;
}

bool Shell::sdkStarted() {
    return VorKelt::inited();
}

void Shell::scanInstalledGames(const std::optional<std::string>& appIds,
                               const std::optional<std::string>& appKeys) {
    VorKelt::scanInstalledGames(appIds, appKeys);
}

void Shell::reloadStorageRights() {
    if (auto* installed = VorKelt::storageInstalledGames()) installed->loadStorageRights();
}

std::optional<StorageRights> Shell::storageRights() {
    const auto* installed = VorKelt::storageInstalledGames();
    // An empty result means that the rights are unknown, which is not the same as both being
    // refused.
    if (!installed) return std::nullopt;
    return StorageRights{installed->enabledWrite(), installed->enabledRead()};
}

void Shell::startNetworkWatch() {
    // The watch keeps to the ad wrapper, so `start` must have made that. A second call replaces
    // the earlier watch.
    networkState_ = std::make_unique<NetworkInfoState>(*adMob_);
}

}  // namespace qf
