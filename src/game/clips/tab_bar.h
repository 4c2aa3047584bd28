#pragma once

#include "game/screens.h"
#include "runtime/display/movie_clip.h"

namespace qf {

class MainClip;

/// A panel's tab buttons `ctrl_mc1` and so on, and the lock over one of them. Its origin is the
/// left end of the panel's top edge.
class TabBar : public MovieClip {
public:
    /// `width` is the room that the tabs may take.
    TabBar(MainClip& main, const EditorPage& page, double width);

    /// Shows that tab's button selected and the others normal.
    void mark(int tab);

private:
    void wire(MainClip& main, const EditorPage& page);

    std::vector<MovieClip*> buttons_;
};

}  // namespace qf
