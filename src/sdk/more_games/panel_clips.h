#pragma once

#include "runtime/display/movie_clip.h"
#include "runtime/text/text_field.h"
#include "sdk/more_games/game_info.h"

namespace qf {

/// The more-games panel without its rows. It hides the whole stage and swallows its presses.
class McMoreGamesAppSkin : public Sprite {
public:
    McMoreGamesAppSkin();

    /// Holds the rows, between the backing and the head.
    Sprite& cont;
    Sprite& btnClose;
    Sprite& btnUp;
    Sprite& btnDown;
};

/// One row of the panel.
class McMoreGamesAppBtn : public Sprite {
public:
    static constexpr int kCircleFrames = 19;

    McMoreGamesAppBtn();

    /// Null hides the row.
    void redrawGameBtn(const GameInfo* game);
    const GameInfo* game() const { return game_; }
    /// Turns the circle that stands in for an icon which is not there yet.
    void showCircleFrame(int frame);

private:
    void redrawGameBtnIcon();

    Sprite& ico_;
    Bitmap& icon_;
    MovieClip& loadingCircle_;
    TextField& txtTitle_;
    Sprite& featured_;
    const GameInfo* game_ = nullptr;
};

}  // namespace qf
