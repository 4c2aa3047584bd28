/*
 * Fetches a server picture by its id and shows it at the size last asked for; a tile adds the game
 * behind the picture and reports presses on it.
 */
#include "sdk/banner/banner_tile.h"

#include "runtime/core/dispatch.h"
#include "sdk/server/path.h"

namespace qf {

LoadThumb::LoadThumb(std::string_view pictureId, Callback arrived)
    : picture_(add<Bitmap>("picture")) {
    const std::string url = Path::icon(pictureId);
    const auto show = [this, url, arrived = std::move(arrived)](const std::optional<Image>& image) {
        if (!image) return debugLog("Error: could not load " + url);
        picture_.setImage(image->packed());
        // Applied again here so that a size asked for before the image came takes hold.
        stretchTo(size_.x, size_.y);
        arrived();
    };
    http().getImage(url, {this, show});
}

void LoadThumb::stretchTo(double width, double height) {
    size_ = {width, height};
    picture_.setWidth(width);
    picture_.setHeight(height);
}

// The base is built before game_, so the icon id is read before game is moved from.
Frame1::Frame1(BannerGame game, Reports& reports, Callback arrived)
    : LoadThumb(game.icon, std::move(arrived)), game_(std::move(game)) {
    setButtonMode(true);
    // The master id is the one that held when the tile was built, not when it is pressed.
    const auto click = [this, &reports, masterId = reports.masterId()] {
        reports.bannerClick(game_, masterId);
    };
    addEventListener(MouseEvent::MOUSE_UP, {this, click});
}

void Frame1::fill(const Rect& area) {
    setPosition(area.x, area.y);
    stretchTo(area.width, area.height);
}

}  // namespace qf
