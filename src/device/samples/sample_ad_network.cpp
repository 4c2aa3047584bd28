/*
 * Plays the part of an ad network inside the game. An ad records its load with the network,
 * reports LOADED, and on show puts a SampleAdScreen on the stage whose callbacks become the ad's
 * events. The network's public Conduct fields decide how each step turns out, and answers go
 * through answerSoon, so callers hear them after their call has returned. Ads hold a plain
 * reference to the network, which therefore has to outlive them.
 */
#include "device/samples/sample_ad_network.h"

#include <utility>

#include "device/network_info.h"
#include "device/samples/sample_ad_screen.h"
#include "runtime/display/stage.h"

namespace qf {
namespace {

class SampleAd : public FullScreenAd {
public:
    SampleAd(SampleAdNetwork& network, AdFormat format, std::string unitId)
        : network_(network), format_(format), unitId_(std::move(unitId)) {}

    void load(const AdRequest& request) override {
        // Thrown before the record is made, so a failed load leaves no entry in requests.
        if (network_.loading == Conduct::Fails) throw std::runtime_error("The request is invalid.");
        // The configuration is stored as it stands now; a later setRequestConfiguration does not
        // alter this entry.
        network_.requests.push_back({format_, unitId_, request, network_.requestConfiguration()});
        // Offline, the load stays on record but gets no answer, neither LOADED nor an error.
        if (!networkKnownUnreachable()) answerSoon(network_.loading, {this, &SampleAd::arrive});
    }

    bool isLoaded() const override { return loaded_; }

    void show() override {
        // Showing an ad that is not loaded fails whatever the network's showing says.
        answerSoon(loaded_ ? network_.showing : Conduct::Fails, {this, &SampleAd::present},
                   {this, &SampleAd::failToShow});
    }

private:
    void arrive() {
        loaded_ = true;
        dispatchEvent(LOADED);
    }

    void present() {
        // One load pays for one showing. If show is called twice before the answer comes, two
        // calls of present are waiting; the first clears the flag and the second stops here.
        if (!std::exchange(loaded_, false)) return;
        dispatchEvent(SHOWN);
        auto& screen = stage().add<SampleAdScreen>("sampleAd", format_);
        screen.onClosed = {this, [this] { dispatchEvent(DISMISSED); }};
        if (format_ == AdFormat::Rewarded) screen.onWatched = {this, &SampleAd::reward};
    }

    void failToShow() {
        // A failed showing uses up the ad as well, so it has to be loaded again.
        loaded_ = false;
        AdErrorEvent event(1);
        dispatchEvent(event);
    }

    void reward() {
        AdRewardEvent event(1, "gift");
        dispatchEvent(event);
    }

    SampleAdNetwork& network_;
    AdFormat format_;
    std::string unitId_;
    bool loaded_ = false;
};

/// No banner is ever loaded into the view, so it has nothing to paint.
class SampleBannerView : public AdBannerView {
public:
    explicit SampleBannerView(SampleAdNetwork& network) : network_(&network) {}
    // Dropping the view counts as hiding it, so bannerVisible does not stay set after the view has
    // gone.
    ~SampleBannerView() override { SampleBannerView::setVisible(false); }

    void setVisible(bool visible) override {
        if (network_) network_->bannerVisible = visible;
    }

private:
    // Weak, because the view may outlive the network; setVisible then does nothing.
    Weak<SampleAdNetwork> network_;
};

}  // namespace

void SampleAdNetwork::initialise() {
    if (!setUp_) throw std::logic_error("The ad extension has not been set up.");
    askedToInitialise = true;
    // No failure callback is given, so unless initialising is Works the caller simply hears
    // nothing.
    answerSoon(initialising, {this, [this] { dispatchEvent(INITIALISED); }});
}

std::unique_ptr<FullScreenAd> SampleAdNetwork::createAd(AdFormat format, std::string unitId) {
    return std::make_unique<SampleAd>(*this, format, std::move(unitId));
}

std::unique_ptr<AdBannerView> SampleAdNetwork::createBannerView(std::string /*unitId*/) {
    return std::make_unique<SampleBannerView>(*this);
}

void SampleAdNetwork::setRequestConfiguration(AdRequestConfiguration configuration) {
    configuration_ = std::move(configuration);
}

}  // namespace qf
