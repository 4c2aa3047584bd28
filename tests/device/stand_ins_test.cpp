/*
 * Drives the consent service and the tracking prompt through taps and restarts, checking that an
 * answer is still there after the next launch(). Components are looked up anew at each use, so no
 * pointer to one is kept across a launch.
 */
#include "device/advertising_id.h"
#include "device/application_extension.h"
#include "device/consent_service.h"
#include "runtime/core/components.h"
#include "support/game_test.h"
#include "ui/widgets.h"

namespace qf {
namespace {

using StandInsTest = GameTest;

ConsentStatus updatedStatus(const ConsentRequestParameters& parameters) {
    auto& service = *findComponent<ConsentService>();
    // The status is read straight after the request, so the update must have finished by the time
    // the call returns.
    service.requestConsentInfoUpdate(parameters);
    return service.consentStatus();
}

TEST_F(StandInsTest, ConsentFormLeavesIabValuesThatOutliveTheRun) {
    launch();
    EXPECT_EQ(updatedStatus({}), ConsentStatus::Required);
    // Both answers count as obtained consent; the ten stored flags tell acceptance from refusal.
    for (const auto& [button, flags] :
         {std::pair{"accept", "1111111111"}, {"refuse", "0000000000"}}) {
        findComponent<ConsentService>()->showConsentForm();
        drive->tap(std::string("stage.consentForm.") + button);
        launch();
        EXPECT_EQ(findComponent<ApplicationExtension>()->defaultText("IABTCF_PublisherConsent"),
                  flags);
        EXPECT_EQ(updatedStatus({}), ConsentStatus::Obtained);
    }
    EXPECT_EQ(updatedStatus({.tagForUnderAgeOfConsent = true}), ConsentStatus::NotRequired);
    EXPECT_FALSE(findComponent<ConsentService>()->isConsentFormAvailable());
}

TEST_F(StandInsTest, TrackingPromptStaysAboveTheGameAndItsAnswerIsRemembered) {
    launch({"--device", "ios"});
    TrackingStatus answered = TrackingStatus::NotDetermined;
    findComponent<AdvertisingId>()->requestAuthorisation(
        {&stage(), [&](TrackingStatus status) { answered = status; }});

    // The backing is added after the prompt and would cover it, so the tap on deny works only if
    // the prompt keeps itself on top.
    stage().addChild(ui::modalBacking());
    application().pressKey(Key::Back);
    drive->waitTicks(1);
    EXPECT_FALSE(application().hasExited());
    drive->tap("stage.trackingPrompt.deny");
    EXPECT_EQ(answered, TrackingStatus::Denied);
    EXPECT_FALSE(drive->find("stage.trackingPrompt"));

    launch({"--device", "ios"});
    EXPECT_EQ(findComponent<AdvertisingId>()->authorisationStatus(), TrackingStatus::Denied);
}

}  // namespace
}  // namespace qf
