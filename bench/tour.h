#pragma once

#include <map>

#include "timed_player.h"

namespace qf {

enum class Work {
    StripDrag,
    Coasting,
    PanelScrolling,
    FigureTween,
    PopIn,
    Dialogs,
    Pick,
    Recolour,
    FirstTab,
    NewScreen,
    Backdrop,
};

/// Plays a new game from start to end: it dresses both figures from every tab, fills their slots
/// and opens the dialogs. Gives the painted frames by the kind of work that they did.
std::map<Work, Frames> tourTheGame(QSize screen);

}  // namespace qf
