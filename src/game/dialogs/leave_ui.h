#pragma once

#include "runtime/core/application.h"
#include "runtime/display/sprite.h"

namespace qf {

class MainClip;

/// Answers the device's keys with the leave panel and a deactivation with the pause panel. It is
/// on the stage only while one of them is up.
class LeaveUi : public Sprite {
public:
    explicit LeaveUi(MainClip& host);

    /// The pause panel is up.
    bool resumeOn() const { return resumeOn_; }
    /// From a deactivation to the next activation.
    bool backgroundMode() const { return backgroundMode_; }

private:
    void onKey(KeyEvent& event);
    void onDeactivate();
    void silence();

    void open(const Sprite& panel);
    void close();
    void resume();
    void showAdBanner(bool shown) const;

    MainClip& host_;
    Sprite& resume_ui_;
    Sprite& leave_ui_;
    bool resumeOn_ = false;
    bool backgroundMode_ = false;
};

}  // namespace qf
