#pragma once

#include "runtime/display/movie_clip.h"

namespace qf {

/// The preloader's `bar_content`: the logo, the bar and its captions, the same on both its frames.
class PreloaderContent : public MovieClip {
public:
    PreloaderContent();
};

}  // namespace qf
