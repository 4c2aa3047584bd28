#pragma once

#include "runtime/display/movie_clip.h"

namespace qf {

class MainClip;

/// Played from frame 2, it shows that a slot was overwritten and blocks presses meanwhile.
class InputBlockerClip : public MovieClip {
public:
    explicit InputBlockerClip(MainClip& main);
};

}  // namespace qf
