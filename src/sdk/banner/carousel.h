#pragma once

#include <set>

#include "sdk/banner/banner_clip.h"
#include "sdk/banner/banner_placement.h"
#include "sdk/banner/banner_tile.h"

namespace qf {

/// The banner's second design: one game at a time, stepped by the arrows or by the clock.
class Carousel : public McVorkeltBanner {
public:
    explicit Carousel(Reports& reports);

    void fitInto(const BannerPlacement& placement, int align);
    /// Starts on the first of these games, none of which counts as reported yet.
    void begin(Tiles tiles);
    void clear();

    /// Moves that many games on, round and round. `shine` sweeps a light over the icon.
    void showNextBannerIcon(int add, bool shine = true);

private:
    void stepByHand(int add);
    void runClock();
    void showTileOf(const BannerGame& game);

    Reports& reports_;
    Tiles icons_;
    int iconInxNow_ = 0;
    std::set<std::string> bannerAlreadySendedImpressions_;
    // In seconds.
    double pauseLeft_ = 0;
    double runTime_ = 0;
};

}  // namespace qf
