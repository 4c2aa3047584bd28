/*
 * Sets a runtime version string on the application, builds a probe and compares its findings, its
 * query and its log line with the expected ones. The descriptor component decides whether the
 * application counts as installed.
 */
#include "privacy/platform_privacy.h"
#include "runtime/core/application.h"
#include "runtime/core/components.h"
#include "support/game_test.h"

namespace qf {
namespace {

using PlatformProbe = RuntimeTest;

TEST_F(PlatformProbe, TellsTheSystemAndTheApplicationAsItFindsThem) {
    struct Case {
        std::string runtimeVersion;
        bool installed;
        std::string query;
        std::string line;
    };
    const std::vector<Case> cases{
        {"AND 1,0", true, "application_id=a%20b&os=AND", "INSTALLED, MOBILE, AND, APP_ID:a b"},
        {"IOS 1,0", true, "application_id=a%20b&os=IOS", "INSTALLED, MOBILE, IOS, APP_ID:a b"},
        {"WIN 32,0", true, "application_id=a%20b&os=WIN", "INSTALLED, DESKTOP, WIN, APP_ID:a b"},
        {"LNX 1,0", false, "application_id=none&os=LNX", "HOSTED, DESKTOP, LNX, APP_ID:none"},
    };
    for (const auto& [runtimeVersion, installed, query, line] : cases) {
        SCOPED_TRACE(runtimeVersion);
        application().system.runtimeVersion = runtimeVersion;
        if (installed) {
            sharedComponent<ApplicationDescriptor>().id = "a b";
        } else {
            // The earlier rows left a descriptor behind, so this row has to take it away to make
            // the probe fall back to "none" and HOSTED.
            components().remove(ApplicationDescriptor::kComponentName);
        }
        // Emptied before the probe is built, so that a matching line cannot stem from an earlier
        // row.
        log.clear();
        const PlatformPrivacy probe;
        EXPECT_EQ(probe.platformOS(), runtimeVersion.substr(0, 3));
        EXPECT_EQ(probe.installedApp(), installed);
        EXPECT_EQ(probe.query(), query);
        EXPECT_THAT(log, testing::Contains("[Platform]   " + line));
    }
}

}  // namespace
}  // namespace qf
