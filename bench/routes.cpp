#include "routes.h"

namespace qf {

MainClip& gameOf(const Player& player) {
    return player->get<MainClip>("root");
}

std::string inPanel(const Player& player, std::string_view path) {
    return std::string(gameOf(player).page().panel) + "." + std::string(path);
}

void reachMenu(Player& player) {
    for (const char* button : {"b3", "b0", "btn_ok", "btn_yes"}) {
        player.wait(kSettleMs);
        player.tap(button);
    }
    player.await("play_btn");
    player.wait(3 * kSettleMs);
}

void tapFigure(Player& player, Figure figure) {
    player.tap(figure == Figure::Girl ? "char1" : "char2");
}

void tapTab(Player& player, int tab) {
    player.tap(inPanel(player, "ctrl_mc" + std::to_string(tab)));
}

void showAndReplay(Player& player, double pauseMs) {
    for (const char* button : {"bar_mc.show_btn", "replay_btn"}) {
        player.tap(button);
        player.wait(pauseMs);
    }
}

}  // namespace qf
