#pragma once

#include "game/screens.h"
#include "runtime/display/movie_clip.h"

namespace qf {

class MainClip;

/// The holder `zc_mc`. It rests on frame 1; played from frame 2 it brings the page's reset dialog
/// in and waits, and played on from there it takes the dialog away and comes back to rest.
class ResetDialogHolder : public MovieClip {
public:
    ResetDialogHolder(MainClip& main, const EditorPage& page);
};

}  // namespace qf
