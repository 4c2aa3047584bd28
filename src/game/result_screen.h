#pragma once

#include "game/wardrobe.h"
#include "runtime/core/tracked.h"

namespace qf {

class MainClip;

/// The screens that show the finished girl or boy.
class ResultScreen : public Tracked {
public:
    explicit ResultScreen(MainClip& main) : main_(main) {}

    void enterShow(Figure figure);

    /// Starts again at the character choice, with new characters.
    void replayGame();
    /// Goes back to the figure's face page.
    void backGame();

private:
    void init2();
    void bindExporter() const;

    MainClip& main_;
    Figure figure_ = Figure::Girl;
};

}  // namespace qf
