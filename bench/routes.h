#pragma once

#include "game/main_clip.h"
#include "timed_player.h"

namespace qf {

/// Longer than any tween.
inline constexpr double kSettleMs = 1200;

MainClip& gameOf(const TimedPlayer& player);
/// The path of something in the editor's category panel.
std::string inPanel(const TimedPlayer& player, std::string_view path);

/// Answers the consent questions and waits until the menu stands still.
void reachMenu(TimedPlayer& player);
void tapFigure(TimedPlayer& player, Figure figure);
void tapTab(TimedPlayer& player, int tab);
/// From a clothes page by way of the result screen to the character choice.
void showAndReplay(TimedPlayer& player, double pauseMs);

}  // namespace qf
