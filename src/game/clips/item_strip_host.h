#pragma once

#include "game/screens.h"
#include "runtime/display/movie_clip.h"

namespace qf {

class MainClip;

/// The window onto one tab's strip `mc_clip1`, which it hands to the main clip once it is shown.
/// On all pages but the girl's face page, the first host after the page's entry is deferred: it
/// waits a moment on its frame 2 before it hands over.
class ItemStripHost : public MovieClip {
public:
    ItemStripHost(MainClip& main, const EditorPage& page, const Tab& tab);

private:
    void under_func() { gotoAndStop(1); }
};

}  // namespace qf
