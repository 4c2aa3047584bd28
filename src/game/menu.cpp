/*
 * Sets up the title screen, plays its intro as a chain of three tweens, each started when the one
 * before ends, and leaves for the choice screen on Play, with an interstitial asked for where ads
 * are supported.
 */
#include "game/menu.h"

#include "ads/ad_mob_as_v3.h"
#include "game/main_clip.h"
#include "runtime/time/tween.h"

namespace qf {
namespace {

constexpr double kTitleY = 337.25;
constexpr double kIntroStepMs = 1000;

}  // namespace

void Menu::enterMenu() {
    main_.stop();
    main_.navigation.hide({"hide_mc", "saveMC1", "saveMC2", "over_btn"});
    for (const Figure figure : kFigures) main_.slots.addfun(figure);
    main_.rating.enterMenu(main_.child("rateus_btn"));
    main_.sounds.startMusic();
    main_.navigation.doLater("detectMcC", {&main_.sounds, &Sounds::initC});
}

void Menu::tweenFun() {
    Sprite& title = main_.child("bt_mc");
    Sprite& buttons = main_.child("btn_mc");
    title.setY(kTitleStartY);
    main_.child("bg_mc.person_mc").setAlpha(0);
    buttons.setAlpha(0);
    // Read before the scale is zeroed, since the last step of the intro grows the buttons back to
    // this size.
    playScale_ = {buttons.scaleX(), buttons.scaleY()};
    buttons.setScale(0);
    tween(title, {.y = kTitleY}, kIntroStepMs, easeOutElastic, {this, &Menu::personFun});
}

void Menu::personFun() {
    tween(main_.child("bg_mc.person_mc"), {.alpha = 1}, kIntroStepMs, easeOutExpo,
          {this, &Menu::btnFun});
}

void Menu::btnFun() {
    tween(main_.child("btn_mc"), {.scaleX = playScale_.x, .scaleY = playScale_.y, .alpha = 1},
          kIntroStepMs, easeOutElastic);
}

void Menu::playGame() {
    main_.navigation.finishSetUp();
    if (AdMobAsV3& adMob = main_.shell.adMob(); adMob.isSupported()) {
        // Registered before the ad is asked for, so that its closing is not missed.
        main_.shell.awaitAd(AdMobAsV3::SCREEN_DISMISSED, {this, &Menu::playHd});
        adMob.showInterstitialAd();
    }
    main_.gotoAndStop(kChoice);
}

void Menu::playHd() {
    main_.shell.endAdWait(AdMobAsV3::SCREEN_DISMISSED, {this, &Menu::playHd});
    main_.gotoAndStop(kChoice);
}

}  // namespace qf
