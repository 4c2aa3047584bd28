#include "sdk/vor_kelt.h"

#include "sdk/sdk.h"

namespace qf {
namespace {

Sdk& sdk() {
    return sharedComponent<Sdk>();
}

}  // namespace

void VorKelt::init(Sprite& stg, std::string_view key, int bannerVersion, int bannerAlign) {
    sdk().initData = {&stg, std::string(key), {bannerVersion, bannerAlign}};
}

Sprite* VorKelt::STAGE() {
    return sdk().initData.container.get();
}

void VorKelt::initByEvent() {
    if (!inited()) sdk().initWithData();
}

bool VorKelt::inited() {
    return sdk().inited();
}

void VorKelt::hndNewWork() {
    sdk().hndNewWork();
}

void VorKelt::scanInstalledGames(const std::optional<std::string>& appIds,
                                 const std::optional<std::string>& appKeys) {
    sdk().scanInstalledGames(appIds, appKeys);
}

StorageInstalledGames* VorKelt::storageInstalledGames() {
    return sdk().storageInstalledGames();
}

void VorKelt::showMoreGamesApp() {
    sdk().showMoreGamesApp();
}

void VorKelt::showInterstitialAds(int delayMilSec) {
    sdk().showInterstitialAds(delayMilSec);
}

void VorKelt::show(const BannerPlacement& placement, Sprite& parent) {
    sdk().showBanner(placement, parent);
}

bool VorKelt::hide() {
    sdk().hideBanner();
    return false;
}

}  // namespace qf
