#pragma once

#include "sdk/banner/carousel.h"

namespace qf {

struct BannerStyle {
    /// 1 is three icons on the server's background; anything else is the carousel.
    int bannerVersion = 2;
    /// Where the carousel stands along the banner: -1 at its start, 0 in the middle, 1 at its end.
    int bannerAlign = 0;
};

/// The promotion banner. Its games are fetched one showing ahead, so that their icons are there
/// when it is built.
class Banner : public Tracked {
public:
    /// `getCampaign` asks the server for the next set.
    Banner(Reports& reports, Callback getCampaign)
        : reports_(reports), getCampaign_(std::move(getCampaign)) {}

    void loadBackgrounds(std::string_view horizontalId, std::string_view verticalId);
    /// Replaces the set that waits for the next showing.
    void setNext(const BannerSet& set);

    /// A moment later, builds the waiting set if there is one, and asks for the next.
    void show(const BannerPlacement& placement, Sprite& parent);
    void hide();
    bool isBuilt() const { return back_ != nullptr; }

    BannerStyle style;

private:
    void buildWaitingSet();
    void constructV1(const Tiles& tiles);
    void constructV2(Tiles tiles);
    /// Gives the container of the icons, which lies above the background.
    Sprite& makeBack(const std::shared_ptr<LoadThumb>& background = nullptr);
    void iconLoadedUpdBanner();

    Reports& reports_;
    Callback getCampaign_;
    BannerPlacement params_;
    Weak<Sprite> root_;
    Tiles iconsNext_;
    std::shared_ptr<LoadThumb> bgH_;
    std::shared_ptr<LoadThumb> bgV_;
    /// The banner as it stands in its parent.
    std::shared_ptr<Sprite> back_;
    /// Made when it is first needed, and then kept.
    std::shared_ptr<Carousel> bannerMc_;
};

}  // namespace qf
