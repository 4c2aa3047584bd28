#pragma once

#include "runtime/time/scheduler.h"

namespace qf {

class MainClip;

/// Waits for consent, starts the SDK, fills the bar and then lets the main clip play on to the
/// menu.
class Preloader : public Tracked {
public:
    explicit Preloader(MainClip& main) : main_(main) {}

    void start();

private:
    void progressing();
    void startGamePreloader() { interstitialSkip_ = true; }
    void doLoadGame();

    MainClip& main_;
    int frameLoaded_ = 0;
    /// The shortest time on this screen has passed.
    bool interstitialSkip_ = false;
    Timer intervalWaitLoadGame_;
};

}  // namespace qf
