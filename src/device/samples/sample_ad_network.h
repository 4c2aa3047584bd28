#pragma once

#include <set>

#include "device/ad_network.h"
#include "device/stand_in.h"

namespace qf {

/// Serves the game's own sample ads. Nothing leaves the machine, but like a real network it loads
/// nothing while the device is offline.
class SampleAdNetwork : public AdNetwork {
public:
    /// A load, as the network would have received it.
    struct Received {
        AdFormat format;
        std::string unitId;
        AdRequest request;
        AdRequestConfiguration configuration;
    };

    void setup() override { setUp_ = true; }
    /// Throws before `setup`.
    void initialise() override;

    bool supports(AdFormat format) const override { return formats.contains(format); }
    std::unique_ptr<FullScreenAd> createAd(AdFormat format, std::string unitId) override;
    std::unique_ptr<AdBannerView> createBannerView(std::string unitId) override;

    AdRequestConfiguration requestConfiguration() const override { return configuration_; }
    void setRequestConfiguration(AdRequestConfiguration configuration) override;

    std::set<AdFormat> formats{AdFormat::Interstitial, AdFormat::Rewarded};
    Conduct initialising = Conduct::Works;
    /// A load that fails does so at once.
    Conduct loading = Conduct::Works;
    Conduct showing = Conduct::Works;

    /// The loads so far, oldest first.
    std::vector<Received> requests;
    bool askedToInitialise = false;
    bool bannerVisible = false;

private:
    bool setUp_ = false;
    AdRequestConfiguration configuration_;
};

}  // namespace qf
