/*
 * Keeps one set of game tiles waiting while another is on the screen, and swaps them at each
 * showing. setNext fills the waiting set; show waits a moment, builds from that set and then asks
 * for the following one. Building takes down the old banner, makes a new root sprite, and puts
 * either fixed tiles or the carousel into it. The carousel and the backgrounds outlive a showing
 * and are adopted again by the next root.
 */
#include "sdk/banner/banner.h"

#include <utility>

#include "runtime/core/dispatch.h"
#include "runtime/display/shape.h"
#include "runtime/time/scheduler.h"
#include "sdk/banner/banner_layout.h"

namespace qf {
namespace {

constexpr double kBuildDelayMs = 100;
constexpr Rgb kContainerColor = 0xff0000;

}  // namespace

void Banner::loadBackgrounds(std::string_view horizontalId, std::string_view verticalId) {
    bgH_ = std::make_shared<LoadThumb>(horizontalId);
    bgV_ = std::make_shared<LoadThumb>(verticalId);
}

void Banner::setNext(const BannerSet& set) {
    iconsNext_.clear();
    for (const BannerGame& game : set) {
        iconsNext_.push_back(
            std::make_shared<Frame1>(game, reports_, Callback{this, &Banner::iconLoadedUpdBanner}));
    }
}

void Banner::show(const BannerPlacement& placement, Sprite& parent) {
    params_ = placement;
    root_ = &parent;
    // Building comes before the request, because the answer's setNext would replace the set that
    // is still to be shown.
    setTimeout(kBuildDelayMs, {this, [this] {
                                   guarded([this] { buildWaitingSet(); });
                                   getCampaign_();
                               }});
}

void Banner::hide() {
    if (bannerMc_) bannerMc_->clear();
    // The exchange empties back_ first, so isBuilt() is already false while the sprite leaves its
    // parent.
    if (back_) std::exchange(back_, nullptr)->removeFromParent();
}

void Banner::buildWaitingSet() {
    // Returning before hide() leaves a standing banner in place when no new set has come.
    if (iconsNext_.empty() || !root_) return;
    hide();
    // Taking the tiles out means that a set is built only once.
    Tiles tiles = std::exchange(iconsNext_, {});
    if (style.bannerVersion == 1) {
        constructV1(tiles);
    } else {
        constructV2(std::move(tiles));
    }
}

void Banner::constructV1(const Tiles& tiles) {
    BannerSet games;
    for (const auto& tile : tiles) games.push_back(tile->game());
    reports_.impressionBannerV1(games);

    const auto areas = tileAreas(params_);
    Sprite& container = makeBack(params_.type == BannerPlacement::kHorizontal ? bgH_ : bgV_);
    // Surplus tiles are dropped and surplus areas stay empty. Testing before the decrement lets
    // the unsigned k count 2, 1, 0 and stop.
    for (std::size_t k = std::min(tiles.size(), areas.size()); k-- > 0;) {
        container.adopt("tile" + std::to_string(k), tiles[k]).fill(areas[k]);
    }
}

void Banner::constructV2(Tiles tiles) {
    makeBack();
    if (!bannerMc_) bannerMc_ = std::make_shared<Carousel>(reports_);
    bannerMc_->fitInto(params_, style.bannerAlign);
    back_->adopt("bannerMc", bannerMc_).begin(std::move(tiles));
}

Sprite& Banner::makeBack(const std::shared_ptr<LoadThumb>& background) {
    back_ = std::make_shared<Sprite>();
    back_->setPosition(params_.area.x, params_.area.y);
    // The carousel passes no background, and there is none either until loadBackgrounds has run.
    if (background) {
        back_->adopt("background", background).stretchTo(params_.area.width, params_.area.height);
    }
    auto& container = back_->add<Sprite>("thumbsContainer");
    container.setPosition(params_.container.x, params_.container.y);
    // Invisible, but it takes the presses that miss the icons, so they never reach the screen
    // below.
    const Rect& area = params_.container;
    container.add<Fill>("", Rect{0, 0, area.width, area.height}, kContainerColor, 0);
    root_->adopt("banner", back_);
    return container;
}

void Banner::iconLoadedUpdBanner() {
    // An icon can arrive before the first carousel is made, or while only fixed tiles are in use.
    if (bannerMc_) bannerMc_->showNextBannerIcon(0, false);
}

}  // namespace qf
