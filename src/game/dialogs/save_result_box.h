#pragma once

#include "runtime/display/movie_clip.h"

namespace qf {

/// The notice after a photo: frame 1 says that it was saved, frame 2 that there was no room. It
/// waits below the stage until it is shown, and its OK button sends it back there.
class SaveResultBox : public MovieClip {
public:
    SaveResultBox();

    void show(bool saved);

private:
    /// Sends the notice back below the stage.
    void wallpaper001();
};

}  // namespace qf
