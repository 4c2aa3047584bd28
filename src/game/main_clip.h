#pragma once

#include "runtime/display/movie_clip.h"

namespace qf {

/// The root of the game.
class MainClip : public MovieClip {
public:
    MainClip();
};

}  // namespace qf
