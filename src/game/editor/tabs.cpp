/*
 * Handles presses on the tabs of an editor page. An open tab is switched to at once; a locked one
 * starts a rewarded video, whose closing event leads back to the same switching step once the
 * reward is stored.
 */
#include "game/editor/tabs.h"

#include "ads/ad_mob_as_v3.h"
#include "game/clips/tab_bar.h"
#include "game/main_clip.h"
#include "runtime/io/store.h"

namespace qf {
namespace {

constexpr double kBoundsDelayMs = 100;

}  // namespace

Store& Tabs::sharedObj() {
    return openStore("rewardsObj");
}

void Tabs::controlWp(int tab) {
    main_.navigation.finishSetUp();
    const EditorPage& page = main_.page();
    if (tab == page.lockedTab && !sharedObj().flag(page.rewardKey)) {
        displayReward();
    } else {
        subControlWp(tab);
    }
}

// The panel's frame number is the tab number, so pressing the tab already shown leaves the panel
// alone; on the girl's face page it is silent too.
void Tabs::subControlWp(int tab) {
    const EditorPage& page = main_.page();
    MovieClip& panel = main_.panel();
    const bool changes = panel.currentFrame() != tab;
    if (changes || page.frame != kGirlFacePage) main_.sounds.play(click1_snd);
    if (changes) {
        panel.child<TabBar>("wp").mark(tab);
        panel.gotoAndStop(tab);
    }
    if (page.isFacePage()) setTimeout(kBoundsDelayMs, {&main_.strips, &Strips::frameset});
}

void Tabs::displayReward() {
    AdMobAsV3& adMob = main_.shell.adMob();
    if (!adMob.isSupported()) return;
    // Kept because another page may be showing when the video closes.
    rewardPage_ = &main_.page();
    main_.shell.awaitAd(AdMobAsV3::REWARDED_CLOSED, {this, &Tabs::rewardCallBack});
    adMob.showRewardAd();
}

void Tabs::rewardCallBack() {
    main_.shell.endAdWait(AdMobAsV3::REWARDED_CLOSED, {this, &Tabs::rewardCallBack});
    if (!main_.shell.adMob().didReceiveReward()) return;
    // Stored before the page check below, so leaving the page does not lose the unlock.
    sharedObj().setInteger(rewardPage_->rewardKey, 1);
    sharedObj().flush();
    // The player may have left the page in the moment before the video came up.
    if (main_.currentFrame() != rewardPage_->frame) return;
    main_.panel().child("wp").child(rewardPage_->rewardKey).setVisible(false);
    subControlWp(rewardPage_->lockedTab);
}

}  // namespace qf
