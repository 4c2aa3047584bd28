#pragma once

#include "game/character.h"
#include "game/editor/colouring.h"
#include "game/editor/editor.h"
#include "game/editor/pads.h"
#include "game/editor/picking.h"
#include "game/editor/strips.h"
#include "game/editor/tabs.h"
#include "game/export/photo.h"
#include "game/export/quick_save.h"
#include "game/menu.h"
#include "game/navigation.h"
#include "game/preloader.h"
#include "game/rating/rating.h"
#include "game/result_screen.h"
#include "game/screens.h"
#include "game/shell.h"
#include "game/slots/load_dialog.h"
#include "game/slots/save_dialog.h"
#include "game/slots/slots.h"
#include "game/sounds.h"
#include "runtime/display/movie_clip.h"

namespace qf {

class FigureClip;

/// The root of the game and the one owner of its state. Its frames are the screens; the work is
/// done by the pieces below, which reach each other through it.
class MainClip : public MovieClip {
public:
    MainClip();

    Character& character(Figure figure) { return figure == Figure::Girl ? girl_ : boy_; }

    // These throw on a screen that has no such thing.
    const EditorPage& page() const;
    /// The category panel of the page shown.
    MovieClip& panel() const { return child<MovieClip>(page().panel); }
    FigureClip& liveFigure() const;
    MovieClip& backdrop() const { return child<MovieClip>("save_mc.p14"); }

    /// Something covers the game, so that a deactivation opens no pause panel.
    bool preloaderActive = false;
    /// The same for the SDK's screens and links. The next deactivation clears it.
    bool vorkeltInterstitial = false;
    /// The girl's ear item tapped last.
    int ear_frame = 1;

    Sounds sounds{*this};
    Shell shell{*this};
    Preloader preloader{*this};
    Navigation navigation{*this};
    Menu menu{*this};
    Editor editor{*this};
    Tabs tabs{*this};
    Strips strips{*this};
    Picking picking{*this};
    Colouring colouring{*this};
    Pads pads{*this};
    Slots slots{*this};
    SaveDialog saveDialog{*this};
    LoadDialog loadDialog{*this};
    QuickSave quickSave{*this};
    ResultScreen resultScreen{*this};
    Photo photo{*this};
    Rating rating;

private:
    void addFrameScripts();
    void enterStartUp();

    Character girl_;
    Character boy_;
};

}  // namespace qf
