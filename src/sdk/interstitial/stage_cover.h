#pragma once

#include "runtime/display/image.h"

namespace qf {

/// Swaps everything on the stage for a photograph of it, which takes no presses and never moves.
class StageCover {
public:
    void hideStage();
    /// What was hidden before `hideStage` stays hidden.
    void showStage();

private:
    Image photograph_;
    std::shared_ptr<Bitmap> screenShot_ = std::make_shared<Bitmap>();
    std::vector<Weak<DisplayObject>> arrUnvisibleDsp_;
};

}  // namespace qf
