#pragma once

#include "runtime/display/image.h"
#include "runtime/display/sprite.h"
#include "sdk/server/reports.h"

namespace qf {

/// One of the server's banner pictures, stretched to a size. It is fetched once, and stays empty if
/// that fails.
class LoadThumb : public Sprite {
public:
    explicit LoadThumb(std::string_view pictureId, Callback arrived = {});

    /// Holds for a picture that is still on its way, too.
    void stretchTo(double width, double height);

private:
    Bitmap& picture_;
    Point size_;
};

/// A game's icon in the banner, which leads to its store page.
class Frame1 : public LoadThumb {
public:
    Frame1(BannerGame game, Reports& reports, Callback arrived);

    const BannerGame& game() const { return game_; }
    void fill(const Rect& area);

private:
    BannerGame game_;
};

using Tiles = std::vector<std::shared_ptr<Frame1>>;

}  // namespace qf
