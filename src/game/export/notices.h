#pragma once

#include "runtime/display/movie_clip.h"

namespace qf {

/// Covers the game while a picture is being made. It stands in the middle of the stage.
class McLoading : public Sprite {
public:
    McLoading();
};

/// A wordless message in the middle of the stage. Played from frame 1 it hops in, stays a moment
/// and floats away; it rests unseen on its last frame and never takes a press.
class Notice : public MovieClip {
public:
    enum class Mood { Done, Failed };

    Notice(std::string_view iconName, Mood mood);

    void rest() { gotoAndStop(totalFrames()); }
};

}  // namespace qf
