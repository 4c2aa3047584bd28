#pragma once

#include <map>

#include "app/driver.h"
#include "dice.h"

namespace qf {

/// Chooses where the monkey presses.
class Aim {
public:
    explicit Aim(Dice& dice) : dice_(dice) {}

    /// On something that takes presses and is within reach, by preference something seldom
    /// pressed: a page of thumbnails must not draw all presses away from its few buttons.
    Point atSomething(const Driver& drive);
    /// Anywhere on the stage or just outside it.
    Point blindly();

private:
    Dice& dice_;
    std::map<std::string, int> pressesByName_;
};

}  // namespace qf
