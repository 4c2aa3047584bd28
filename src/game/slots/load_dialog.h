#pragma once

#include "game/wardrobe.h"
#include "runtime/core/tracked.h"

namespace qf {

class MainClip;

/// The slot dialog while it loads: a tap on a used slot brings that character into the editor.
class LoadDialog : public Tracked {
public:
    explicit LoadDialog(MainClip& main) : main_(main) {}

    /// Opens the dialog of the figure in the editor.
    void loadgame();

private:
    void clickEvt21(int slot);
    void closeEvt21();

    MainClip& main_;
    Figure figure_ = Figure::Girl;
};

}  // namespace qf
