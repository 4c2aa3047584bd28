#pragma once

#include "game/wardrobe.h"
#include "runtime/core/tracked.h"

namespace qf {

class MainClip;

/// The slot dialog while it saves: an empty slot takes the character at once, a used one asks
/// first.
class SaveDialog : public Tracked {
public:
    explicit SaveDialog(MainClip& main) : main_(main) {}

    /// Opens the dialog of the figure in the editor.
    void resetEvt();

private:
    void clickEvt(int slot);
    void closeEvt();
    /// Asks whether to overwrite the slot.
    void resave_fun();
    void yesEvt();
    void noEvt();
    bool save_over_fun();

    MainClip& main_;
    Figure figure_ = Figure::Girl;
    /// The slot being saved.
    int str2_ = 0;
};

}  // namespace qf
