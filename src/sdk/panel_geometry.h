#pragma once

#include "runtime/display/stage.h"

namespace qf {

// The advert and the more-games panel are laid out for this size and squeezed onto the stage.
inline constexpr double DEFAULT_MC_WIDTH = 1280;
inline constexpr double DEFAULT_MC_HEIGHT = 960;
inline constexpr Rect kPanelRect{0, 0, DEFAULT_MC_WIDTH, DEFAULT_MC_HEIGHT};

inline void squeezeOntoStage(DisplayObject& panel) {
    panel.setScaleX(kStageWidth / DEFAULT_MC_WIDTH);
    panel.setScaleY(kStageHeight / DEFAULT_MC_HEIGHT);
}

/// Lets a child of a panel be drawn in stage units, so that its circles and letters keep their
/// shape.
inline void undoSqueeze(DisplayObject& child) {
    child.setScaleX(DEFAULT_MC_WIDTH / kStageWidth);
    child.setScaleY(DEFAULT_MC_HEIGHT / kStageHeight);
}

}  // namespace qf
