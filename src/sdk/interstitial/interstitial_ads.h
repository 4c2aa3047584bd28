#pragma once

#include "sdk/cache/cache_folder.h"
#include "sdk/interstitial/advert_view.h"

namespace qf {

/// The SDK's own full-screen advert. The last one is kept on disk, so it shows without a network.
class InterstitialAds : public Tracked {
public:
    /// `onClick` is given the game whose picture was pressed.
    explicit InterstitialAds(Bound<const Json&> onClick);

    /// Refuses data without games. Without `redraw`, the layout waits until the advert next hides.
    void newGamesListFromServer(const Json& data, bool redraw = true);

    /// Gives false, and does nothing, when there is no advert or it is up already.
    bool show(int delayMilSec);

    /// The game of the newest data; null without any.
    Json firstGame() const;

private:
    void loadDataFromDisk();
    void redrawIfChanged();

    CacheFolder cache_{"interstitialAds"};
    PicLoader pictures_{cache_.base()};
    AdvertView view_;
    /// As the server sent it; null until there is some.
    Json data_;
    bool redrawed_ = true;
};

}  // namespace qf
