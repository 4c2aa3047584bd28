#pragma once

#include "game/screens.h"
#include "runtime/display/movie_clip.h"

namespace qf {

class MainClip;

/// The part choice of one editor page: one frame for each tab, and the colour page as its last.
/// Its origin is the top left corner of the strip's window, which is also the palette's.
class CategoryPanel : public MovieClip {
public:
    CategoryPanel(MainClip& main, const EditorPage& page);

private:
    void layOutTabs(MainClip& main, const EditorPage& page);
    void layOutColourPage(MainClip& main);
};

}  // namespace qf
