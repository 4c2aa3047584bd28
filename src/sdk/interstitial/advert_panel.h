#pragma once

#include "runtime/display/sprite.h"
#include "sdk/interstitial/pic_loader.h"
#include "sdk/interstitial/screen_ratio.h"

namespace qf {

/// What the house advert shows, laid out from the server's template.
class AdvertPanel : public Sprite {
public:
    AdvertPanel(PicLoader& pictures, ScreenRatio ratio, const Callback& onCreative,
                const Callback& onClose);

    void applyTemplate(const Json& layout, const Json& game);

    /// Shows a close button of the panel's own for as long as the template's cannot be reached.
    void keepClosable();

private:
    Bitmap& addPressable(std::string_view name, const Callback& onPress);
    std::string pictureName(const Json& choice, std::string_view kind) const;
    void placeClose(const Json& layout, const Rect& frame);

    PicLoader& pictures_;
    ScreenRatio ratio_;
    Bitmap& creative_;
    Bitmap& frame_;
    Bitmap& close_;
    Sprite& elements_;
    Bitmap& spareClose_;
};

}  // namespace qf
