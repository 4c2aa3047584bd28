#pragma once

#include "runtime/display/sprite.h"

namespace qf {

/// A panel of the pause and leave dialog. Its card leaves the lower part free for the banner.
class LeaveDialogSkin : public Sprite {
public:
    static constexpr int kDesignWidth = 800;
    static constexpr int kDesignHeight = 480;

    enum class Kind { Leave, Resume };

    explicit LeaveDialogSkin(Kind kind);
};

}  // namespace qf
