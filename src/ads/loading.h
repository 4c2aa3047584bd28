#pragma once

#include "runtime/display/movie_clip.h"

namespace qf {

/// The full-screen panel that comes before an interstitial.
class Loading : public MovieClip {
public:
    Loading();

    /// From 0 to 1.
    void showProgress(double progress);
    /// Leaves only the backdrop and the card.
    void hideContent();

private:
    void writeCaptions();

    std::vector<DisplayObject*> hoppers_;
};

}  // namespace qf
