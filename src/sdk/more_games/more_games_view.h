#pragma once

#include "sdk/more_games/game_catalog.h"
#include "sdk/more_games/list_window.h"
#include "sdk/more_games/panel_clips.h"
#include "sdk/more_games/scroll_speed.h"

namespace qf {

/// Shows the catalog in a pool of rows that the player drags, scrolls and taps. It keeps its place
/// in the list while it is hidden.
class MoreGamesView : public Tracked {
public:
    MoreGamesView(const GameCatalog& catalog, Bound<const GameInfo&> onClick);

    void show();
    /// Gives true, and tells the game, if the panel was up.
    bool hide();
    void redraw();

private:
    void addRow(int index);
    void upd();
    void updBtnUpDown();
    void updLoadingCircleAnimation();
    void drawRow(int index);
    void hndArrow(Event& press, int direction);
    void hndBtnGames(McMoreGamesAppBtn& row, Event& release);
    void mDown();
    void mUp();

    const GameCatalog& catalog_;
    Bound<const GameInfo&> onClick_;
    std::shared_ptr<McMoreGamesAppSkin> skin_ = std::make_shared<McMoreGamesAppSkin>();
    /// Game n is shown by row n modulo the pool's size.
    std::vector<McMoreGamesAppBtn*> pool_;
    ListWindow window_;
    ScrollSpeed speed_;
    /// The row on which the press under way began.
    const McMoreGamesAppBtn* objHit_ = nullptr;
    int loadingCircleFrm_ = 1;
};

}  // namespace qf
