#pragma once

#include "runtime/core/geometry.h"
#include "runtime/core/tracked.h"

namespace qf {

class MainClip;

/// The title screen, which is shown once a run: its intro and its Play button.
class Menu : public Tracked {
public:
    /// The title waits this far above the stage until the intro drops it in.
    static constexpr double kTitleStartY = -200;

    explicit Menu(MainClip& main) : main_(main) {}

    void enterMenu();
    /// Starts the intro: the title drops in, the figures fade in, the buttons pop up.
    void tweenFun();
    void playGame();

private:
    void personFun();
    void btnFun();
    /// The end of Play, after the interstitial if there is one.
    void playHd();

    MainClip& main_;
    Point playScale_;
};

}  // namespace qf
