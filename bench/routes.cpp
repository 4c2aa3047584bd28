/*
 * Shared routes through the game, which find clips by their paths and do their waiting and tapping
 * through TimedPlayer.
 */
#include "routes.h"

namespace qf {

MainClip& gameOf(const TimedPlayer& player) {
    return player->get<MainClip>("root");
}

// Asks for the current page on each call, so a path kept over a change of page may name the wrong
// panel.
std::string inPanel(const TimedPlayer& player, std::string_view path) {
    return std::string(gameOf(player).page().panel) + "." + std::string(path);
}

void reachMenu(TimedPlayer& player) {
    for (const char* button : {"b3", "b0", "btn_ok", "btn_yes"}) {
        player.wait(kSettleMs);
        player.tap(button);
    }
    player.await("play_btn");
    // Another 3.6 s of play after the button can be tapped.
    player.wait(3 * kSettleMs);
}

void tapFigure(TimedPlayer& player, Figure figure) {
    player.tap(figure == Figure::Girl ? "char1" : "char2");
}

void tapTab(TimedPlayer& player, int tab) {
    player.tap(inPanel(player, "ctrl_mc" + std::to_string(tab)));
}

void showAndReplay(TimedPlayer& player, double pauseMs) {
    for (const char* button : {"bar_mc.show_btn", "replay_btn"}) {
        player.tap(button);
        player.wait(pauseMs);
    }
}

}  // namespace qf
