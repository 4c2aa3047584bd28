#pragma once

#include "ads/loading.h"

namespace qf {

/// What the stage shows around an interstitial: the loading clip before it, a black cover beneath
/// it, and their fades. A delayed step acts on whichever clip and cover exist when it runs.
class LoadingTransition : public Tracked {
public:
    explicit LoadingTransition(Sprite& stage) : stage_(stage) {}

    /// Puts up an empty loading clip.
    void begin();
    /// Counts a frame if told to, and shows the progress. Gives true once three seconds are full.
    bool advance(bool counting);
    /// The interstitial is on screen.
    void cover();

    void endWithoutAd();
    void endAfterAd();
    void removeLoadingClip();

private:
    bool loadingClipIsUp() const { return loadingMc_ && loadingMc_->onStage(); }
    void fadeLoadingClip();
    void closeMcLoading();
    void fadeCover();
    void removeCover();

    Sprite& stage_;
    Weak<Loading> loadingMc_;
    /// The black cover.
    Weak<DisplayObject> transitionRec_;
    int frameLoaded_ = 0;
};

}  // namespace qf
