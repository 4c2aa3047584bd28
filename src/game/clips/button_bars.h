#pragma once

#include "game/screens.h"
#include "runtime/display/movie_clip.h"

namespace qf {

class MainClip;

/// The buttons along the edges of an editor page, in stage coordinates.
class EditorActionBar : public MovieClip {
public:
    EditorActionBar(MainClip& main, const EditorPage& page);
};

/// The menu's buttons, around the bar's origin so that they can pop up.
class TitleButtonBar : public MovieClip {
public:
    explicit TitleButtonBar(MainClip& main);
};

/// The buttons that lead away from a result screen, in stage coordinates.
class ResultButtonBar : public MovieClip {
public:
    explicit ResultButtonBar(MainClip& main);
};

}  // namespace qf
