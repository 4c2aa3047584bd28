#include "sdk/interstitial/stage_cover.h"

#include <algorithm>

#include "runtime/display/stage.h"

namespace qf {

void StageCover::hideStage() {
    Image photograph(kStageWidth, kStageHeight, 0xffffff);
    photograph.draw(stage());
    screenShot_->setImage(std::move(photograph));

    arrUnvisibleDsp_.clear();
    for (const auto& child : stage().children()) {
        if (!child->visible()) arrUnvisibleDsp_.emplace_back(child.get());
        child->setVisible(false);
    }
    stage().adopt("screenShot", screenShot_);
}

void StageCover::showStage() {
    screenShot_->removeFromParent();
    // The photograph is four megabytes that nobody needs until the next advert.
    screenShot_->setImage({});
    for (const auto& child : stage().children()) {
        const auto isChild = [&](const auto& hidden) { return hidden.get() == child.get(); };
        if (std::ranges::none_of(arrUnvisibleDsp_, isChild)) child->setVisible(true);
    }
    arrUnvisibleDsp_.clear();
}

}  // namespace qf
