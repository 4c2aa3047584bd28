#pragma once

#include "game/clips/figure_clip.h"
#include "game/main_clip.h"
#include "support/game_test.h"

namespace qf {

/// Plays the whole game by real presses.
class PlayTest : public GameTest {
protected:
    /// Begins a run and waits for the menu. Unless the arguments say otherwise there are no ads and
    /// no consent server, so that nothing is asked and nothing covers the game.
    void startAtMenu(std::vector<std::string> arguments = {});
    /// The same, and on to the figure's face page, with all tabs unlocked.
    void startInEditor(Figure figure, std::vector<std::string> arguments = {});

    /// Sends away the question for a rating, which greets a returning player where there are ads.
    void declineRating();
    /// From the character choice to the figure's face page.
    void choose(Figure figure);
    /// Presses a button of the page's action bar, and waits until everything has come to rest.
    void pressBar(std::string_view button);
    void openTab(int tab);
    /// Goes to the page and tab of a category and steps on until the item is in sight. Gives the
    /// path of its thumbnail.
    std::string bringIntoSight(int category, int item);
    void pick(int category, int item) { drive->tap(bringIntoSight(category, item)); }
    /// Clicks the palette at a point of its square and gives the colour that is drawn there.
    Rgb paint(Point spot);
    /// Presses the pad's buttons with these numbers.
    void nudge(std::initializer_list<int> buttons);

    /// Saves into a slot, agreeing to overwrite it, and closes the dialog.
    void save(int slot);
    void load(int slot);

    MainClip& game() const { return drive->get<MainClip>("root"); }
    FigureClip& figure() const { return game().liveFigure(); }
    const CharacterRecord& record() const;
    Sprite& strip() const { return game().panel().child("p.mc_clip1"); }
    /// The path of something in the category panel.
    std::string inPanel(std::string_view path) const;
    std::string slotButton(int slot) const;
    /// The backdrop and the live figure alone.
    Image scene() const;

    /// Longer than any tween, and than the blocker of the boy's face page.
    static constexpr double kSettleMs = 1200;
};

}  // namespace qf
