#pragma once

#include "game/main_clip.h"
#include "player.h"

namespace qf {

/// Longer than any tween.
inline constexpr double kSettleMs = 1200;

MainClip& gameOf(const Player& player);
/// The path of something in the editor's category panel.
std::string inPanel(const Player& player, std::string_view path);

/// Answers the consent questions and waits until the menu stands still.
void reachMenu(Player& player);
void tapFigure(Player& player, Figure figure);
void tapTab(Player& player, int tab);
/// From a clothes page by way of the result screen to the character choice.
void showAndReplay(Player& player, double pauseMs);

}  // namespace qf
