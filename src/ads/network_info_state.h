#pragma once

#include "ads/ad_mob_as_v3.h"

namespace qf {

/// When the network comes back, has the ads and the SDK fetch what they missed while offline.
class NetworkInfoState : public Tracked {
public:
    /// The wrapper must outlive the watch.
    explicit NetworkInfoState(AdMobAsV3& admob);

private:
    void onChange();
    void admobActivateBackOn();
    void reload();

    AdMobAsV3& admob_;
    /// A first notice has come. That one only tells how things stand.
    bool inited_ = false;
    bool previousNetworkState_ = false;
};

}  // namespace qf
