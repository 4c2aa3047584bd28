/*
 * Fills the button bars of the editor, title and result screens and wires their buttons to the
 * parts of MainClip that do the work. The bars hold no state: a press goes straight to a handler
 * of the navigation, the dialogs, the editor, the menu or the result screen. Which buttons appear,
 * and where, is settled once in the constructor.
 */
#include "game/clips/button_bars.h"

#include "game/clips/captions.h"
#include "game/main_clip.h"

namespace qf {
namespace {

constexpr Rect kBackdropButton{16, 680, 72, 74};
constexpr Rect kMoreGamesButton{16, 100, 72, 74};
// Lines up with the left margin of the backdrop button instead of the row that bottomRow counts
// from the right.
constexpr Rect kBottomLeft{16, 682, 184, 72};
/// Where the buttons lie that have to exist but lead nowhere.
constexpr Rect kOffStage{-400, 0, 72, 74};

/// The boxes of the bottom row, counted from the right.
Rect bottomRow(int place) {
    // Place 0 starts at x 1080, place 1 at 888 and place 4 at 312. Places are 192 apart, which
    // leaves a gap of 8.
    constexpr double kWidth = 184;
    return {1264 - kWidth - place * (kWidth + 8), 682, kWidth, 72};
}

// These buttons act as soon as they are pressed, without waiting for the release.
void onPress(Sprite& button, Listener handler) {
    button.addEventListener(MouseEvent::MOUSE_DOWN, std::move(handler));
}

void opensMoreGames(Sprite& button, MainClip& main) {
    // Unlike the others, this waits for a full CLICK, so a press that slides off the button does
    // not lead out of the game.
    button.addEventListener(MouseEvent::CLICK, {&main.shell, &Shell::btnLinkHandler});
}

}  // namespace

// The face page offers "next" at place 0 and no way back. The other page has "back" at place 4 and
// gives place 0 to "show", so the way forward stays in the same spot.
EditorActionBar::EditorActionBar(MainClip& main, const EditorPage& page) {
    const bool face = page.isFacePage();
    if (face) {
        onPress(add<CaptionButton>("next_btn", bottomRow(0), ui::kMint, "next", captions::kNext),
                {&main.navigation, &Navigation::nextHandler});
    } else {
        onPress(add<CaptionButton>("back_btn", bottomRow(4), ui::kLilac, "back", captions::kBack),
                {&main.navigation, &Navigation::prevHandler});
    }
    // Made on both pages, so the child "show_btn" exists even on the face page, where it lies at x
    // -400, out of the player's reach.
    onPress(add<CaptionButton>("show_btn", face ? kOffStage : bottomRow(0), ui::kMint, "show",
                               captions::kShow),
            {&main.navigation, &Navigation::showGame});
    onPress(add<CaptionButton>("load_btn", bottomRow(1), ui::kYellow, "load", captions::kLoad),
            {&main.loadDialog, &LoadDialog::loadgame});
    onPress(add<CaptionButton>("save_btn", bottomRow(2), ui::kYellow, "save", captions::kSave),
            {&main.saveDialog, &SaveDialog::resetEvt});
    onPress(add<CaptionButton>("reset_btn", bottomRow(3), ui::kCoral, "reset", captions::kReset),
            {&main.editor, &Editor::resetGame});
    onPress(add<ui::IconButton>("wall_btn", kBackdropButton, ui::kWhite, "backdrop"),
            {&main.editor, &Editor::wallGame});
    opensMoreGames(add<ui::IconButton>("more_btn", kMoreGamesButton, ui::kWhite, "more-games"),
                   main);
    // Four dressed figures on their backdrops are too much to draw within one frame.
    setRevealed(main.child(screensOf(page.figure).slotDialog));
}

TitleButtonBar::TitleButtonBar(MainClip& main) {
    // The boxes are centred on the bar's own origin, 170 to either side here and 135 below, so the
    // bar's position sets the middle of the buttons.
    onPress(add<CaptionButton>("play_btn", Rect{-170, -104, 340, 120}, ui::kMint, "play",
                               captions::kPlay),
            {&main.menu, &Menu::playGame});
    opensMoreGames(add<CaptionButton>("more_btn", Rect{-135, 30, 270, 76}, ui::kYellow,
                                      "more-games", captions::kMoreGames),
                   main);
}

ResultButtonBar::ResultButtonBar(MainClip& main) {
    // Replay keeps clear of the show button's place, or a double tap would lose the character.
    onPress(add<CaptionButton>("replay_btn", bottomRow(1), ui::kMint, "replay", captions::kReplay),
            {&main.resultScreen, &ResultScreen::replayGame});
    // Stands at the far left, well away from replay, since one returns to the character and the
    // other gives it up.
    onPress(add<CaptionButton>("back_btn", kBottomLeft, ui::kLilac, "back", captions::kBack),
            {&main.resultScreen, &ResultScreen::backGame});
    opensMoreGames(add<CaptionButton>("more_btn", bottomRow(2), ui::kYellow, "more-games",
                                      captions::kMoreGames),
                   main);
    // Gets no listener; it is there just so that a child of this name exists.
    add<ui::IconButton>("wall_btn", kOffStage, ui::kWhite, "backdrop");
}

}  // namespace qf
