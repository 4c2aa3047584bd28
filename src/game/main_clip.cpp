/*
 * Builds the root timeline and ties its frames to the pieces that run them, so that entering a
 * screen calls the piece responsible for it.
 */
#include "game/main_clip.h"

#include "game/clips/figure_clip.h"
#include "game/clips/main_timeline.h"

namespace qf {

// The frame count is the router's frame number, so the router is the last frame.
MainClip::MainClip() : MovieClip(kRouter) {
    layOutMainTimeline(*this);
    addFrameScripts();
}

const EditorPage& MainClip::page() const {
    // Other frames give null, which becomes an exception here, so callers need no check of their
    // own.
    if (const EditorPage* shown = editorPageAt(currentFrame())) return *shown;
    throw std::logic_error("frame " + std::to_string(currentFrame()) + " is no editor page");
}

FigureClip& MainClip::liveFigure() const {
    return child<FigureClip>("save_mc.person_mc");
}

void MainClip::addFrameScripts() {
    addFrameScript(kStartUp, [this] { enterStartUp(); });
    addFrameScript(kMenu, [this] { menu.enterMenu(); });
    addLabel(kChoice, "level_select");
    addFrameScript(kChoice, [this] { navigation.enterLevelSelect(); });
    for (const EditorPage& each : editorPages()) {
        addLabel(each.frame, each.label);
        // The script keeps a reference to the page, so the list of pages must outlive the clip.
        addFrameScript(each.frame, [this, &each] { editor.enterGame(each); });
    }
    for (const Figure figure : kFigures) {
        const FigureScreens& screens = screensOf(figure);
        addLabel(screens.result, screens.resultLabel);
        addFrameScript(screens.result, [this, figure] { resultScreen.enterShow(figure); });
    }
    addLabel(kRouter, "gotopage");
    addFrameScript(kRouter, [this] { navigation.enterGotopage(); });
}

void MainClip::enterStartUp() {
    shell.start();
    preloader.start();
}

}  // namespace qf
