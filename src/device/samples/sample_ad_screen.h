#pragma once

#include "device/ad_network.h"
#include "ui/system_overlay.h"

namespace qf {

/// A sample ad on the whole stage. The button "close" and the back key end it at any time. An
/// interstitial also ends with its film; a rewarded video then shows a gift and the button
/// "collect".
class SampleAdScreen : public ui::SystemOverlay {
public:
    explicit SampleAdScreen(AdFormat format);

    /// A rewarded video has played to its end.
    Callback onWatched;
    /// The screen has left the stage.
    Callback onClosed;

private:
    void advance();
    void presentGift();
    void close();
    void onBackKey() override { close(); }

    bool rewarded_;
    int ticksPlayed_ = 0;
};

}  // namespace qf
