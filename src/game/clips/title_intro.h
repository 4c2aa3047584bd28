#pragma once

#include "runtime/display/movie_clip.h"

namespace qf {

class MainClip;

/// Waits four frames and then starts the menu's intro.
class TitleIntroClip : public MovieClip {
public:
    explicit TitleIntroClip(MainClip& main);
};

}  // namespace qf
