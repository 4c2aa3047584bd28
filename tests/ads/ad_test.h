#pragma once

#include "ads/ad_mob_as_v3.h"
#include "device/samples/sample_ad_network.h"
#include "runtime/core/components.h"
#include "support/shell_test.h"

namespace qf {

/// The ad wrapper over the consent layer and the sample ad network.
class AdTest : public ShellTest {
protected:
    using Events = std::vector<std::string>;

    /// Begins a run whose consent is not settled yet.
    void launchAds(std::vector<std::string> arguments = {}) {
        adMob.reset();
        launchShell(std::move(arguments));
        adMob = std::make_unique<AdMobAsV3>(stage());
        heard_.clear();
        for (const auto type :
             {AdMobAsV3::FAILED_LOAD, AdMobAsV3::SCREEN_PRESENTED, AdMobAsV3::SCREEN_DISMISSED,
              AdMobAsV3::TIMER_ENDED, AdMobAsV3::REWARDED_REWARDED, AdMobAsV3::REWARDED_CLOSED}) {
            adMob->addEventListener(type, {root, [this, type] { heard_.emplace_back(type); }});
        }
    }

    /// Settles the consent and waits until ads may show.
    void settleAds(std::string_view commands = "int_iba=1;") {
        settleConsent(commands);
        drive->wait(7100);
    }

    static SampleAdNetwork& network() { return *findComponent<SampleAdNetwork>(); }

    static void leaveAndComeBack() {
        application().setFocused(false);
        application().setFocused(true);
    }

    /// The wrapper's events since the last call.
    Events takeEvents() { return std::exchange(heard_, {}); }

    std::unique_ptr<AdMobAsV3> adMob;

private:
    Events heard_;
};

}  // namespace qf
