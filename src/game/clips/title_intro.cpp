/*
 * Starts playing by itself and stops on frame 5 before launching the intro, so the timeline cannot
 * loop and launch it twice.
 */
#include "game/clips/title_intro.h"

#include "game/main_clip.h"

namespace qf {

TitleIntroClip::TitleIntroClip(MainClip& main) : MovieClip(5) {
    addFrameScript(5, [this, &main] {
        stop();
        main.menu.tweenFun();
    });
    play();
}

}  // namespace qf
