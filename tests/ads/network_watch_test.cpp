#include "ad_test.h"
#include "ads/network_info_state.h"
#include "device/network_info.h"
#include "sdk/vor_kelt.h"

namespace qf {
namespace {

/// Changes without the application's own notice, which the SDK would answer by itself.
struct SwitchedNetwork : HostNetworkInfo {
    bool isReachable() const override { return reachable; }

    void report(bool state) {
        reachable = state;
        dispatchEvent(CHANGE);
    }

    bool reachable = true;
};

class NetworkWatchTest : public AdTest {
protected:
    /// Starts without any ad, so that every reload shows as two more requests.
    void startWatching() {
        launchAds({"--set", "sdk_url=" + sdkServer.url()});
        reachability = &provideComponent(std::make_shared<SwitchedNetwork>());
        network().loading = Conduct::Silent;
        VorKelt::init(*root, setting("game_key"));
        settleConsent();
        VorKelt::initByEvent();
        drive->wait(7000);
        watch = std::make_unique<NetworkInfoState>(*adMob);
        drive->waitTicks(1);
    }

    /// Takes long enough for the SDK to be willing to ask again.
    void loseAndRegainNetwork() {
        reachability->report(false);
        drive->wait(7000);
        reachability->report(true);
        drive->waitTicks(1);
    }

    void expectReloads(std::size_t count) const {
        EXPECT_EQ(network().requests.size(), 2 + 2 * count);
        EXPECT_EQ(sdkServer.requests("getAuth").size(), 1 + count);
    }

    TestServer sdkServer{[](const ServerRequest&) { return ServerAnswer{503, ""}; }};
    SwitchedNetwork* reachability = nullptr;
    std::unique_ptr<NetworkInfoState> watch;
};

TEST_F(NetworkWatchTest, ReloadsWhenTheNetworkComesBackAndAtNoOtherNotice) {
    startWatching();
    reachability->report(true);
    drive->waitTicks(1);
    expectReloads(0);
    loseAndRegainNetwork();
    expectReloads(1);
}

TEST_F(NetworkWatchTest, ReturnsInTheBackgroundReloadOnceAtTheNextActivation) {
    startWatching();
    application().setFocused(false);
    loseAndRegainNetwork();
    loseAndRegainNetwork();
    expectReloads(0);
    for (int activation = 0; activation < 2; ++activation) {
        leaveAndComeBack();
        drive->wait(7000);
        expectReloads(1);
    }
}

}  // namespace
}  // namespace qf
