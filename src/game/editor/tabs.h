#pragma once

#include "game/screens.h"
#include "runtime/core/tracked.h"

namespace qf {

class MainClip;
class Store;

/// Switches the category panel between its tabs, and unlocks a locked tab for a watched video.
class Tabs : public Tracked {
public:
    explicit Tabs(MainClip& main) : main_(main) {}

    /// The store of the unlocks: 1 under a page's reward key once its tab is open.
    static Store& sharedObj();

    /// A press on a tab of the page shown, or on the lock that lies over it.
    void controlWp(int tab);

private:
    void subControlWp(int tab);
    void displayReward();
    void rewardCallBack();

    MainClip& main_;
    /// The page whose tab the video under way would unlock.
    const EditorPage* rewardPage_ = nullptr;
};

}  // namespace qf
