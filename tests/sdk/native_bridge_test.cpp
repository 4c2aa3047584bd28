#include "sdk/native_bridge.h"

#include "runtime/core/dispatch.h"
#include "sdk/sdk_test.h"

namespace qf {
namespace {

using namespace testing;
using extension::ErrorEvent;
using extension::PackageManagerEvent;
using Bridge = extension::Vorkelt;

// Stands for a plugin that is present but fails in whatever it is asked.
struct BrokenPlugin : DevicePlugin {
    Result call(std::string_view, std::string_view) override { throw std::runtime_error("broken"); }
    void dispose() override {}
};

TEST_F(RuntimeTest, TheBridgeTurnsTheExtensionsNotificationsIntoEvents) {
    auto& plugin = *findComponent<StandInDevicePlugin>();
    Bridge& bridge = Bridge::service();
    Bridge::init();
    EXPECT_EQ(&Bridge::service(), &bridge);
    EXPECT_THROW(Bridge(), std::logic_error);
    EXPECT_TRUE(Bridge::isSupported());

    std::vector<std::string> heard;
    bridge.addEventListener(
        PackageManagerEvent::PACKAGE_REMOVED,
        {&plugin, [&](const PackageManagerEvent& event) { heard.push_back(*event.packageName); }});
    bridge.addEventListener(ErrorEvent::ERROR, {&plugin, [&](const ErrorEvent& event) {
                                                    heard.push_back(event.text);
                                                }});
    plugin.removePackage("com.maker.one");
    // The error's text is passed on as it is. A removal whose details are not JSON and an unknown
    // code are dropped without an event or a recorded failure.
    for (StatusEvent status : {StatusEvent("extension:error", "no luck"),
                               {"packagemanager:packageremoved", "not json"},
                               {"other", "{}"}}) {
        plugin.dispatchEvent(status);
    }
    // The listeners are still registered, so the silence about the second package comes from
    // dispose.
    bridge.dispose();
    plugin.removePackage("com.maker.two");
    EXPECT_THAT(heard, ElementsAre("com.maker.one", "no luck"));
    EXPECT_THAT(droppedFailures(), IsEmpty());
}

TEST_F(SdkTest, AMissingOrBrokenDeviceExtensionStopsNothing) {
    prepare();
    // The plugin has to go after the boot in prepare and before the start, which reports the
    // missing context.
    components().remove(DevicePlugin::kComponentName);
    startSdk();
    EXPECT_TRUE(logged("[VorKelt] ERROR::The native extension context could not be created"));

    provideComponent(std::make_shared<BrokenPlugin>());
    EXPECT_EQ(Bridge::service().nativeVersion(), "0");
    EXPECT_EQ(Bridge::service().implementation(), "unknown");
    drive->wait(6000);
    VorKelt::hndNewWork();
    drive->waitTicks(1);
    EXPECT_THAT(sent("getAuth/index"), SizeIs(2));
    // This counts whole log lines, so both have nothing after the colon.
    EXPECT_EQ(std::ranges::count(log, "Device Id : "), 2);
}

}  // namespace
}  // namespace qf
