#pragma once

#include "game/screens.h"
#include "runtime/core/tracked.h"

namespace qf {

class MainClip;

/// The entry of the editor's pages, and what acts on a whole page: drawing, backdrop and reset.
class Editor : public Tracked {
public:
    explicit Editor(MainClip& main) : main_(main) {}

    /// The frame script of all four pages.
    void enterGame(const EditorPage& page);

    /// Shows the figure's record on the live figure and the backdrop, with the placing sound.
    void displayPerson(Figure figure) const;
    /// The same in silence.
    void display2Person2(Figure figure) const;

    /// Steps to the next backdrop.
    void wallGame();
    /// Opens the reset dialog.
    void resetGame();
    /// Takes the page's parts off and forgets their colours.
    void clear_part(const EditorPage& page);

private:
    /// The set-up of a face page and of a clothes page.
    void initA(const EditorPage& page);
    void initB(const EditorPage& page);
    void hide_func();

    MainClip& main_;
};

}  // namespace qf
