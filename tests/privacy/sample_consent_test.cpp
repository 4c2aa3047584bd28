/*
 * Plays the consent dialogue from launch to boot with the sample server, entering ages and
 * pressing buttons as a user would. The age decides the path: a child or a teenager gets flags
 * without a choice, while an adult picks yes or no. Launching a second time within a test shows
 * which answers were kept, and the settings button leads back to the choice through the parents'
 * task.
 */
#include "privacy/advert_consent.h"
#include "privacy/ctrl_eu.h"
#include "runtime/core/dispatch.h"
#include "runtime/text/text_field.h"
#include "support/shell_test.h"

namespace qf {
namespace {

using testing::IsEmpty;

class SampleConsent : public ShellTest {
protected:
    // Runs after each test, so a handler that failed or a script error marked with "\t!!!" fails a
    // test whose own checks passed.
    void TearDown() override {
        EXPECT_THAT(droppedFailures(), IsEmpty());
        EXPECT_FALSE(logged("\t!!!"));
    }

    void enterAge(std::string_view digits) {
        // Taps one button for each digit, so "17" presses b1 and then b7 before the confirmation.
        for (const char digit : digits) tapWhenReady(std::string("agebtns9_age.b") + digit);
        drive->tap("btn_ok");
    }

    /// Presses the consent button of a corner menu.
    void openSettings() {
        BootUp::instance().addConfigBtn(*root);
        drive->tap("btnMainConsent");
    }
};

TEST_F(SampleConsent, AChildGetsTheChildFlagsAndIsNotAskedAgain) {
    launchShell({"--device", "android"});
    tapWhenReady("btn_ok");
    EXPECT_TRUE(drive->canTap("btn_ok")) << "no age has been entered yet";
    enterAge("7");

    for (const bool returning : {false, true}) {
        // The second round enters no age; the flags checked below must come from what the first
        // one stored.
        if (returning) launchShell({"--device", "android"});
        awaitBoot();
        const BootUp& boot = BootUp::instance();
        EXPECT_TRUE(boot.isCoppa() && boot.isCoppaEU() && boot.isCoppaWR());
        EXPECT_FALSE(boot.isIBA());
        EXPECT_EQ(boot.getContentRating(), "G");
        EXPECT_FALSE(AdvertConsent::instance().storageSupported());
        EXPECT_EQ(AdvertConsent::instance().getTrackingId(), std::nullopt);
        EXPECT_FALSE(drive->find("bgShadow"));
        // Gives a late request time to reach the server before the counts are taken.
        drive->waitTicks(2);
    }
    // Both counts cover two launches, so the returning child caused neither request again.
    EXPECT_EQ(consentServer.requests("consent.php?&application_id").size(), 1);
    EXPECT_EQ(consentServer.requests("int_agree=1").size(), 1);
}

TEST_F(SampleConsent, ATeenagerIsUnderAgeButNotChildDirected) {
    launchShell();
    // One year below the age at which the next test is offered the choice.
    enterAge("17");
    awaitBoot();
    EXPECT_FALSE(BootUp::instance().isCoppa());
    EXPECT_TRUE(BootUp::instance().isCoppaEU());
}

TEST_F(SampleConsent, AnAdultChoosesAndCanChooseAgainBehindTheParentsTask) {
    launchShell({"--device", "android"});
    enterAge("18");
    drive->tap("txt_privacy.btn");
    EXPECT_THAT(drive->get<TextField>("stage.policy.txt").text(),
                testing::StartsWith("Quillfen's privacy rules"));
    drive->tap("stage.policy.btnClose");
    drive->tap("btn_yes");
    awaitBoot();
    EXPECT_TRUE(BootUp::instance().isIBA());
    EXPECT_TRUE(AdvertConsent::instance().selectPersonalisedAdsSupported());

    launchShell({"--device", "android"});
    awaitBoot();
    openSettings();
    // After two failed tasks no popup may be open and the earlier consent must stand.
    answerParentsTask("prtask_task", false);
    answerParentsTask("prtask_task", false);
    EXPECT_FALSE(CtrlEU::INS().showsPopup());
    EXPECT_TRUE(BootUp::instance().isIBA());

    // The button that openSettings() added is still on the root, so it is pressed directly.
    // Passing the task leads back to the age question and then to the choice.
    drive->tap("btnMainConsent");
    answerParentsTask("prtask_task", true);
    enterAge("40");
    drive->tap("btn_no");
    drive->waitTicks(2);
    EXPECT_FALSE(BootUp::instance().isIBA());
    EXPECT_FALSE(AdvertConsent::instance().selectPersonalisedAdsSupported());
}

}  // namespace
}  // namespace qf
