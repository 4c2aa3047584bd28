#pragma once

#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"

namespace qf {

/// The art of the banner's carousel. Its origin is the middle of its top edge.
class McVorkeltBanner : public Sprite {
public:
    static constexpr double kWidth = 290;
    static constexpr double kHeight = 240;
    static constexpr double kIconSide = 140;

protected:
    McVorkeltBanner();

    /// The "more games" caption.
    TextField& txtMG;
    /// The game's title.
    TextField& txt;
    Sprite& icoCont;
    /// The light that sweeps over the icon.
    MovieClip& osv;
    Sprite& btnLeft;
    Sprite& btnRight;
    /// Twinkling stars.
    MovieClip& fx;
    MovieClip& bee;
};

}  // namespace qf
