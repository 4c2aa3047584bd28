#pragma once

#include "sdk/more_games/more_games_view.h"

namespace qf {

/// The more-games panel: a full-screen list of the maker's other games.
class MoreGamesApp : public Tracked {
public:
    /// `onClick` is given the game whose row was tapped.
    MoreGamesApp(const std::string& gameKey, Bound<const GameInfo&> onClick)
        : catalog_(gameKey, {this, [this] { view_.redraw(); }}),
          view_(catalog_, std::move(onClick)) {
        moreGamesEnable = catalog_.size() > 0;
    }

    void newGamesListFromServer(const Json& list) { catalog_.merge(list); }

    void show() { view_.show(); }
    /// Gives true if the panel was up.
    bool hide() { return view_.hide(); }

    /// Whether the panel may open: at first if it has a stored list, then as the server says.
    bool moreGamesEnable = false;

private:
    GameCatalog catalog_;
    MoreGamesView view_;
};

}  // namespace qf
