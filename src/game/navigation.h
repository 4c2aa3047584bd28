#pragma once

#include <initializer_list>
#include <map>
#include <string_view>

#include "game/screens.h"
#include "runtime/core/bound.h"

namespace qf {

class MainClip;

/// The moves between the screens, and the waits with which the screens begin.
class Navigation : public Tracked {
public:
    explicit Navigation(MainClip& main) : main_(main) {}

    /// Runs a screen's set-up on the first frame tick on which its marker clip exists.
    void doLater(std::string_view marker, Callback setUp);
    /// Runs that set-up now, for a press that comes before the tick and would otherwise skip it or
    /// be undone by it.
    void finishSetUp();
    /// Hides these children of the main clip.
    void hide(std::initializer_list<std::string_view> names) const;
    /// Glides the live figure to a placement.
    void sfFun(const Placement& placement) const;

    void enterLevelSelect() { char_func(); }

    // The buttons of the editor's action bars.
    void nextHandler();
    void prevHandler();
    void showGame();

    /// Leaves the page for the router, which comes back to it by way of the figure's face page.
    void next_page_fun();
    void enterGotopage();
    /// Goes on from the face page to the clothes page if a load began there.
    void allfor();

private:
    /// Wires the two character buttons.
    void char_func();
    void char_click_func(Figure figure);
    void leaveFacePage();

    MainClip& main_;
    std::map<std::string_view, Callback> waiting_;
    /// The page on which the last load began.
    const EditorPage* towhere_ = nullptr;
    bool gotopage_var_ = false;
};

}  // namespace qf
