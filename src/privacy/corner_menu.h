#pragma once

#include "runtime/display/movie_clip.h"

namespace qf {

/// A button of the size that the corner menu's slots have.
std::shared_ptr<Sprite> makeCornerButton(std::string_view name, Rgb fill, std::string_view icon);

/// The corner menu: a panel with the privacy button and, where the script allows it, the consent
/// button. It moves into the corner of the stage's quarter in which its host stands, and leaves
/// when the host changes frame or leaves the stage.
class BtnConfigMc : public Sprite {
public:
    explicit BtnConfigMc(MovieClip& host);

private:
    void setUp();
    void place(int corner);
    void watch();

    Weak<MovieClip> host_;
    int hostFrame_ = 0;
    /// The clip that is moved into the corner. It holds the panel and a gear that never shows.
    Sprite& btnConfig_;
    MovieClip& menu_;
    DisplayObject& gear_;
};

}  // namespace qf
