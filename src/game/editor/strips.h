#pragma once

#include <map>

#include "game/screens.h"
#include "runtime/display/sprite.h"
#include "runtime/time/scheduler.h"

namespace qf {

class MainClip;

/// Scrolls the item strip of the open tab: dragging, coasting, stepping, and telling a tap from a
/// drag.
class Strips : public Tracked {
public:
    explicit Strips(MainClip& main) : main_(main) {}

    void enterPage(const EditorPage& page);
    /// Takes a strip over: it goes where its tab's last tap left it and starts to answer presses.
    void Touch_func(Sprite& strip);
    /// Sets the drag bounds to those of the open tab.
    void frameset();

    /// Jumps to the next page of the open tab, or for -1 to the one before, round both ends.
    void step(int direction);

    /// Whether a deferred strip host has made its detour since the page was entered.
    bool under_var = false;

private:
    void mouseDown2(const MouseEvent& event);
    void scrollMove2(const MouseEvent& event);
    void mouseUp2(const MouseEvent& event);
    /// The frame tick that lets a released strip coast.
    void moveGallery2();

    void endDrag();
    void endPress();
    void stopCoasting();
    void moveWithinBounds(double distance);
    const Tab* openTab() const;

    MainClip& main_;
    Weak<Sprite> strip_;
    /// Where each tab's strip stood at its last tap.
    std::map<const Tab*, int> pos_of_item_;
    double leftX_ = 0;
    double rightX_ = 0;
    /// The press, in stage units and in the strip's own.
    double deltaX_ = 0;
    double startScrollX_ = 0;
    double scrollSpeed_ = 0;
    /// The pointer holds the strip, so it does not coast.
    bool scrollMode_ = false;
    Timer timerToCheckTap_;
    int tapTimerCount_ = 0;
};

}  // namespace qf
