#include "privacy/advert_consent.h"

#include "device/consent_service.h"
#include "privacy/privacy_policy.h"
#include "support/shell_test.h"

namespace qf {
namespace {

using AdConsent = ShellTest;

TEST_F(AdConsent, TheSettingsButtonShowsTheNetworksFormOnlyToAPlayerWhoGaveConsentBefore) {
    // With the form skipped at the start, the network still waits for a consent.
    boot("str_country=str_EU; int_fundingchoice=1; int_skip_fundingchoice=1; btnMainConsent=1;",
         {"--device", "android"});
    PrivacyPolicy& policy = PrivacyPolicy::INS();
    std::vector<int> agreedWhenCompleted;
    AdvertConsent::events().addEventListener(
        AdvertConsent::COMPLETED,
        {root,
         [&] { agreedWhenCompleted.push_back(policy.getGlobalValue("int_agree").integer()); }});
    const auto askThroughTheButton = [&] {
        policy.setGlobalValue("int_agree", 0);
        agreedWhenCompleted.clear();
        BootUp::instance().addConfigBtn(*root);
        drive->tap("btnMainConsent");
    };

    askThroughTheButton();
    waitUntil([&] { return !agreedWhenCompleted.empty(); });
    EXPECT_FALSE(drive->find("stage.consentForm"));
    EXPECT_TRUE(logged("consent status returned : 2"));

    // Once the player has answered the form, the button brings it back, and closing it agrees.
    auto& service = *findComponent<ConsentService>();
    service.showConsentForm();
    drive->tap("stage.consentForm.accept");
    askThroughTheButton();
    tapWhenReady("stage.consentForm.refuse");
    waitUntil([&] { return !agreedWhenCompleted.empty(); });
    EXPECT_EQ(agreedWhenCompleted, std::vector{1});
    EXPECT_FALSE(AdvertConsent::instance().storageSupported());
}

}  // namespace
}  // namespace qf
