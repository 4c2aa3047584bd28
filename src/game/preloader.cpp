/*
 * Fills the loading bar frame by frame and then polls until the main clip may play on. Two clocks
 * have to finish: a frame tick that counts only once `BootUp` reports that it is initialised, and
 * a timeout that runs from `start` whatever the consent state is. When the bar is full the tick
 * removes itself and hands over to a repeating check.
 */
#include "game/preloader.h"

#include "game/main_clip.h"
#include "localization/game_texts.h"
#include "privacy/boot_up.h"
#include "runtime/text/text_field.h"
#include "sdk/vor_kelt.h"

namespace qf {
namespace {

/// The bar takes this many seconds.
constexpr int delaycount = 5;
constexpr int totalFrameToLoad = kFrameRate * delaycount;
constexpr double kCheckIntervalMs = 1000;

}  // namespace

void Preloader::start() {
    main_.preloaderActive = true;
    addTick({this, &Preloader::progressing});
    setTimeout(delaycount * 1000, {this, &Preloader::startGamePreloader});

    auto& content = main_.child<MovieClip>("bar_content");
    content.child<DisplayObject>("loadbar.bar").setScaleX(0);
    auto& texts = LocalizationGAMETITLE::instance();
    texts.locText(content.child<TextField>("loading"), LocalizationGAMETITLE::IDS_TR_LOADING, 1,
                  true, Localization::CASE_UP);
    texts.locText(content.child<TextField>("wait"), LocalizationGAMETITLE::IDS_TR_PLEASE_WAIT, 1);
    content.gotoAndStop(2);
}

void Preloader::progressing() {
    if (!BootUp::instance().isInit()) return;
    VorKelt::initByEvent();

    ++frameLoaded_;
    // Integer division rounds down, so 100 is reached only on the last frame: with a total of 150,
    // frame 149 gives 14900 / 150 = 99.
    const int percentage = 100 * frameLoaded_ / totalFrameToLoad;
    main_.child<TextField>("bar_content.Loader_txt").setText(std::to_string(percentage) + "%");
    main_.child<DisplayObject>("bar_content.loadbar.bar")
        .setScaleX(1.0 * frameLoaded_ / totalFrameToLoad);
    if (percentage < 100) return;
    removeTick({this, &Preloader::progressing});
    intervalWaitLoadGame_.startRepeating(kCheckIntervalMs, {this, &Preloader::doLoadGame});
}

void Preloader::doLoadGame() {
    // An early return leaves the timer running, so a pause only puts the move to the menu off
    // until a later check.
    if (!interstitialSkip_ || main_.shell.isPaused()) return;
    main_.preloaderActive = false;
    intervalWaitLoadGame_.stop();
    main_.play();
}

}  // namespace qf
