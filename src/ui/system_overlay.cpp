#include "ui/system_overlay.h"

#include <limits>

#include "runtime/time/scheduler.h"
#include "ui/widgets.h"

namespace qf::ui {

SystemOverlay::SystemOverlay() {
    addChild(modalBacking());
    addTick({this, &SystemOverlay::stayOnTop});
    application().addEventListener(KeyEvent::KEY_DOWN, {this, &SystemOverlay::takeKey},
                                   std::numeric_limits<int>::max());
}

void SystemOverlay::stayOnTop() {
    Sprite* host = parent();
    if (host && !dynamic_cast<SystemOverlay*>(host->children().back().get())) {
        host->addChild(shared_from_this());
    }
}

void SystemOverlay::takeKey(KeyEvent& event) {
    if (!onStage()) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    if (event.key == Key::Back) onBackKey();
}

}  // namespace qf::ui
