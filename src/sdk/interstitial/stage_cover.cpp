/*
 * Draws the stage into an image, hides the stage's children and puts the image up instead;
 * showStage undoes this. The children that were invisible beforehand are remembered in between, so
 * the two calls belong in pairs.
 */
#include "sdk/interstitial/stage_cover.h"

#include <algorithm>

#include "runtime/display/stage.h"

namespace qf {

void StageCover::hideStage() {
    if (photograph_.empty()) photograph_ = Image(kStageWidth, kStageHeight, 0xffffff);
    photograph_.draw(stage());
    screenShot_->setImage(photograph_);

    arrUnvisibleDsp_.clear();
    for (const auto& child : stage().children()) {
        if (!child->visible()) arrUnvisibleDsp_.emplace_back(child.get());
        child->setVisible(false);
    }
    // Added after the loop, which would otherwise hide the photograph as well.
    stage().adopt("screenShot", screenShot_);
}

void StageCover::showStage() {
    screenShot_->removeFromParent();
    // Once nothing shares its pixels, the next photograph is drawn in their place.
    screenShot_->setImage({});
    for (const auto& child : stage().children()) {
        const auto isChild = [&](const auto& hidden) { return hidden.get() == child.get(); };
        // Children that joined the stage while it was covered are not in the list, so they are
        // made visible too.
        if (std::ranges::none_of(arrUnvisibleDsp_, isChild)) child->setVisible(true);
    }
    arrUnvisibleDsp_.clear();
}

}  // namespace qf
