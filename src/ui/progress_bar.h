#pragma once

#include "runtime/display/sprite.h"

namespace qf::ui {

/// A track that fills an area. Its child `bar` shows the progress by its horizontal scale, from 0
/// to 1, and starts empty.
class ProgressBar : public Sprite {
public:
    explicit ProgressBar(const Rect& area);
};

}  // namespace qf::ui
