#pragma once

#include "runtime/core/application.h"
#include "runtime/display/sprite.h"

namespace qf::ui {

/// Something that the system rather than the game shows. Once added to the stage it takes every
/// press and key, and stays above whatever the game adds later.
class SystemOverlay : public Sprite {
protected:
    SystemOverlay();

    virtual void onBackKey() {}

private:
    void stayOnTop();
    void takeKey(KeyEvent& event);
};

}  // namespace qf::ui
