/*
 * Runs the whole start of the shell against a local consent server and checks when the game may go
 * on and with which consent. A launch asks the server for a script, the script sets values and
 * either opens popups or leads to the game, and the resulting values decide the advertising
 * predicates, the tracking identifier and the report back. Stored data and the server's request
 * list last through the launches of a test, so a second launch acts as a returning player and
 * requests are often compared with an earlier count. Time moves in ticks that the test drives.
 */
#include "device/application_extension.h"
#include "privacy/ad_id.h"
#include "privacy/advert_consent.h"
#include "privacy/privacy_policy.h"
#include "runtime/core/dispatch.h"
#include "runtime/io/store.h"
#include "runtime/time/scheduler.h"
#include "support/shell_test.h"

namespace qf {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view kDefaultApplied = "[PrivacyPolicy] loadDefaultGlobVar()";

class Boot : public ShellTest {
protected:
    // Adds a check to each test of this fixture: a failure that was dropped along the way fails
    // the test even if its own expectations hold.
    void TearDown() override { EXPECT_THAT(droppedFailures(), IsEmpty()); }

    static bool booted() { return BootUp::instance().isInit(); }

    /// Storage, profile, personalised ads and measuring, as four digits.
    static std::string predicates() {
        // instance() throws until the start has got far enough, so call this after the boot has
        // finished.
        const AdvertConsent& consent = AdvertConsent::instance();
        std::string digits;
        for (const bool allowed :
             {consent.storageSupported(), consent.createPersonalisedAdsSupported(),
              consent.selectPersonalisedAdsSupported(), consent.measureAdPerformanceSupported()}) {
            digits += allowed ? '1' : '0';
        }
        return digits;
    }

    /// Begins a first start whose script sets these values and goes on to the game.
    void beginWith(const std::string& commands, const std::string& device) {
        // Returns without waiting for the boot, so the caller can still change a component or
        // answer a form before awaitBoot(). The commands end up inside single quotes and must not
        // contain any.
        launchShell({"--device", device});
        openStore("vorEU").remove("level");
        serveScript("onStart:'" + commands + " goto=game;'");
    }

    // Counts over all launches of the test, not just the latest one.
    std::size_t reports() const { return consentServer.requests("int_callback=").size(); }
};

TEST_F(Boot, AnnouncesTheConsentOnceOnEveryDevice) {
    for (const std::string device : {"desktop", "android", "ios"}) {
        for (const std::string ads : {"on", "off"}) {
            SCOPED_TRACE(device + ", ads " + ads);
            for (const bool returning : {false, true}) {
                launchShell({"--device", device, "--set", "ads=" + ads});
                std::vector<bool> initWhenAnnounced;
                // Records the state at the moment of the event. The expected single false says
                // both that the event came once and that it came before isInit() turned true.
                BootUp::instance().addEventListener(
                    BootUp::CONSENT_ACQUIRE,
                    {root, [&] { initWhenAnnounced.push_back(booted()); }});
                // Taken before the script is settled, so that the difference shows whether this
                // launch asked the server: once for a new player, not at all for a returning one,
                // who starts from what is stored.
                const std::size_t asked = consentServer.requests("consent.php?&").size();
                if (!returning) settleConsent("str_app_ids=str_a,b; str_keys=str_1,2;");
                awaitBoot();
                // A few ticks more give a second announcement the chance to show up.
                drive->waitTicks(5);

                EXPECT_EQ(consentServer.requests("consent.php?&").size(), asked + !returning);
                EXPECT_EQ(initWhenAnnounced, std::vector{false});
                EXPECT_EQ(host.networkWatches, 1);
                EXPECT_TRUE(host.barShown);
                using Scans = decltype(host.scans);
                // The str_ prefix is gone from the values handed to the scan. A returning player
                // gets the same scan without the script being served again.
                EXPECT_EQ(host.scans, (device == "ios" ? Scans{} : Scans{{"a,b", "1,2"}}));
            }
        }
    }
    EXPECT_EQ(reports(), 6) << "one for each new player, none for a returning one";
}

TEST_F(Boot, NothingStartsWhileAPopupAsks) {
    launchShell({"--device", "android"});
    // The ampersand has to be escaped as %26 in both addresses, or it would begin a new parameter;
    // the log keeps it as it is.
    findComponent<ApplicationDescriptor>()->id = "a&b";
    // More than the 150 ticks after which a missing answer is given up, so an open popup is shown
    // not to fall under that limit.
    drive->waitTicks(200);
    EXPECT_TRUE(drive->canTap("btn_ok"));
    EXPECT_FALSE(booted() || host.barShown || host.networkWatches > 0 || !host.scans.empty());
    // Both objects refuse to exist before the consent is settled, so code that asks for them too
    // early fails loudly instead of reading default values.
    EXPECT_THROW(AdvertConsent::instance(), std::logic_error);
    EXPECT_THROW(AdId{}, std::logic_error);
    EXPECT_TRUE(logged(", MOBILE, AND, APP_ID:a&b"));
    EXPECT_EQ(consentServer.requests("consent").at(0).target,
              "/consent.php?&application_id=a%26b&os=AND");
    EXPECT_EQ(consentServer.requests("privacy").at(0).target,
              "/privacy.mobile.html?application_id=a%26b&os=AND");
}

TEST_F(Boot, ARefusingServerGetsTheDefaultScriptAndAReport) {
    consentServer.answerWith([](const ServerRequest&) { return ServerAnswer{503}; });
    launchShell({"--device", "android"});
    drive->waitTicks(160);
    EXPECT_TRUE(booted() && BootUp::instance().isIBA());
    EXPECT_EQ(std::ranges::count(log, kDefaultApplied), 1);
    EXPECT_EQ(reports(), 1);
    // A horizontal scale of 0 stands for a consent button that is not offered; a script turns it
    // to 1 with btnMainConsent=1.
    EXPECT_EQ(PrivacyPolicy::INS().btnMainConsent()->scaleX(), 0);

    // The default script clears "int_agree" first, so a returning player who said no is reported
    // after a failure as well.
    serveScript("onStart:'int_agree=0; goto=game;'");
    launchShell();
    awaitBoot();
    consentServer.answerWith([](const ServerRequest&) { return ServerAnswer{503}; });
    const std::size_t reported = reports();
    launchShell();
    drive->waitTicks(160);
    EXPECT_TRUE(booted());
    EXPECT_EQ(reports(), reported + 1);
    EXPECT_FALSE(PrivacyPolicy::INS().getGlobalValue("int_agree").isSet());

    // The default script did not settle the matter for good: once the server answers again, the
    // next start asks the player.
    consentServer.answerWith(SampleServer());
    launchShell();
    tapWhenReady("btn_ok");
}

TEST_F(Boot, ASilentOrEmptyAnswerIsWaitedForFor150Ticks) {
    // The empty optional leaves the request without an answer, while the default ServerAnswer is
    // an answer with nothing in it. Both have to end the same way.
    for (const auto& answer : {std::optional<ServerAnswer>(), std::optional(ServerAnswer{})}) {
        consentServer.answerWith([answer](const ServerRequest&) { return answer; });
        launchShell();
        // The driver waits in real time for an answer under way, and here none will come, so a
        // short patience keeps some 150 ticks from taking very long.
        if (!answer) drive->patience = std::chrono::milliseconds(20);
        drive->waitTicks(1 + 150);
        EXPECT_FALSE(booted());
        // After 151 ticks the start is still waiting, and the 152nd ends it. Unlike a refusal with
        // 503, this sends no report.
        drive->waitTicks(1);
        EXPECT_TRUE(booted());
    }
    EXPECT_EQ(reports(), 0);
}

TEST_F(Boot, AnAnswerAtTheLastMomentKeepsItsQuestion) {
    launchShell();
    // Ticks alone deliver no answer, so it stays under way until the driver takes over.
    for (int tick = 0; tick < 1 + 150; ++tick) scheduler().advanceTo(scheduler().nextDue());
    // Hands over the answer after 151 ticks, just before the tick that would give up. The five
    // ticks that follow pass that limit, so a timeout left running would boot the game and take
    // the popup away.
    http().awaitLoopback(drive->patience);
    http().deliver();
    drive->waitTicks(5);
    EXPECT_TRUE(drive->canTap("btn_ok"));
    EXPECT_FALSE(booted());
}

TEST_F(Boot, AScriptThatLeadsNowhereIsDroppedForTheDefault) {
    const auto popup = [](const std::string& body) { return "popup_group:{ p:{ " + body + " } }"; };
    std::string nested = "int_a=1;";
    // Wraps one harmless command in 500 conditions that are all true, so nothing but the depth can
    // be the reason for dropping it.
    for (int level = 0; level < 500; ++level) nested = "if(1==1)[" + nested + "];";
    std::string doubling;
    // Each popup goes to the next one twice, so p1 would start twice, p2 four times and p23 2^23 =
    // 8388608 times. The nesting is just 24 deep, which is why a limit on the depth cannot catch
    // this and a limit on the amount of work has to.
    for (int n = 0; n < 24; ++n) {
        const std::string next = "goto=p" + std::to_string(n + 1) + ";";
        doubling += " p" + std::to_string(n) + ":{ ctrl_a:{ onStart:'" + next + next + "' } }";
    }
    // The second string is a complaint expected in the log; where it is empty, no particular one
    // is asked for.
    const std::vector<std::pair<std::string, std::string_view>> cases{
        {"<html><body>Please log in: 'guest' {}</body></html>", ""},
        {"onStart:'int_agree=1;'", ""},
        {"onStart:'this.nothing=1; goto=game;'", ""},
        {popup("what_a:{}"), ""},
        {popup("txt_a:{} ctrl_a:{ onEf:'goto=p_missing;' }"), ""},
        {"onStart:'" + nested + "'", "nested too deeply"},
        {popup("txt_a:{} ctrl_a:{ onStart:'goto=p;' } btn_a:{}"), "nested too deeply"},
        {popup("ctrl_a:{ onEf:'ctrl_a.onStart=ctrl_a.onEf;' }"), "nested too deeply"},
        {"popup_group:{" + doubling + " }", "too much at once"},
    };
    for (const auto& [script, complaint] : cases) {
        SCOPED_TRACE(script.substr(0, 70));
        serveScript(script);
        launchShell();
        // Five ticks are far below the 150 of a missing answer: a useless script is replaced at
        // once.
        drive->waitTicks(5);
        EXPECT_TRUE(booted() && logged(complaint));
        EXPECT_FALSE(drive->find("bgShadow"));
        // The default script has also taken the place of the dropped one in the store, so the next
        // start does not meet the bad script again.
        EXPECT_THAT(*openStore("vorEU").text("defaultSettingsData"), HasSubstr("int_coppa_eu=0"));
    }
}

TEST_F(Boot, AReturningPlayersStoredScriptMayAskAgain) {
    serveScript(
        "onStart:'int_agree=null;' popup_group:{ p:{ btn_a:{ "
        "onPress:'int_agree=1; btnMainConsent=1; goto=game;' } } }");
    // Both starts ask, because the stored script sets int_agree to null each time. The button's
    // scale equals the number of the start: 0 at first, then 1, as the first press set
    // btnMainConsent and the value was kept.
    for (int start = 0; start < 2; ++start) {
        launchShell();
        drive->waitTicks(5);
        EXPECT_FALSE(booted());
        EXPECT_EQ(PrivacyPolicy::INS().btnMainConsent()->scaleX(), start);
        drive->tap("btn_a");
        awaitBoot();
    }
    EXPECT_EQ(consentServer.requests("consent.php?&").size(), 1);

    launchShell();
    // With the stored script removed, the start gets through without a tap and leaves int_agree
    // unset.
    openStore("vorEU").remove("defaultSettingsData");
    awaitBoot();
    EXPECT_FALSE(PrivacyPolicy::INS().getGlobalValue("int_agree").isSet());
}

TEST_F(Boot, RegionAgeAndChoiceDecideThePredicatesAndTheTrackingId) {
    struct Case {
        std::string commands;
        std::string predicates;
        bool tracked;
    };
    // Outside the EU int_iba=0 takes nothing away and int_coppa=1 costs the measuring and the
    // identifier. In the EU int_iba=0 costs all four predicates but not the identifier, while a
    // child flag costs both.
    const std::vector<Case> cases{
        {"int_iba=0;", "1111", true},
        {"int_coppa=1;", "1110", false},
        {"str_country=str_EU; int_iba=1; int_coppa_eu=1;", "0000", false},
        {"str_country=str_EU; int_iba=1; int_coppa_wr=2;", "0000", false},
        {"str_country=str_EU; int_iba=1;", "1111", true},
        {"str_country=str_EU; int_iba=0;", "0000", true},
    };
    for (const Case& c : cases) {
        boot(c.commands, {"--device", "android"});
        EXPECT_EQ(predicates(), c.predicates) << c.commands;
        EXPECT_EQ(AdvertConsent::instance().getTrackingId().has_value(), c.tracked) << c.commands;
    }

    AdvertConsent& consent = AdvertConsent::instance();
    // The character at position n sets bit n, and anything but '1' leaves it clear: "0001x0" gives
    // 1 << 3. A new string replaces the old one. With full consent but just that one interest,
    // storage and selecting are allowed, creating and measuring are not.
    consent.setPublisherLegitimateInterest("0011001");
    EXPECT_EQ(predicates(), "0000") << "every purpose needs the storage";
    consent.setPublisherConsent("1111111111111");
    consent.setPublisherLegitimateInterest("0001x0");
    EXPECT_EQ(predicates(), "1010");
    consent.setAdvertSpecialFeatures("01");
    EXPECT_TRUE(consent.publisherConsent().all());
    EXPECT_EQ(consent.publisherLegitimateInterest(), 1 << 3);
    EXPECT_EQ(consent.advertSpecialFeatures(), 1 << 1);

    launchShell({"--device", "android"});
    // Set after the launch and before the script is settled. The identifier still arrives, but the
    // device's limit outweighs int_iba=1.
    findComponent<SampleAdvertisingId>()->limitAdTracking = true;
    settleConsent("str_country=str_EU; int_iba=1;");
    EXPECT_TRUE(BootUp::instance().advertiserId() && !BootUp::instance().isIBA());
    EXPECT_EQ(predicates(), "0000");
}

TEST_F(Boot, TheNetworksFormGathersAndLaterChangesTheConsent) {
    beginWith("str_country=str_EU; int_fundingchoice=1; btnMainConsent=1;", "android");
    waitUntil([&] { return drive->canTap("stage.consentForm.accept"); });
    EXPECT_TRUE(host.preloaderActive && !booted());
    drive->tap("stage.consentForm.accept");
    awaitBoot();
    EXPECT_EQ(BootUp::instance().agree(), 1);
    EXPECT_EQ(predicates(), "1111");

    launchShell({"--device", "android"});
    awaitBoot();
    EXPECT_EQ(predicates(), "1111");
    host.rights = StorageRights{};
    // The button of the running game opens the form again. Refusing takes effect without a
    // restart: all four predicates fall and the host reloads the rights once.
    BootUp::instance().addConfigBtn(*root);
    drive->tap("btnMainConsent");
    tapWhenReady("stage.consentForm.refuse");
    EXPECT_EQ(predicates(), "0000");
    EXPECT_EQ(host.rightsReloads, 1);
    EXPECT_TRUE(logged("= RESUME CONSENT BUTTON =") && logged("[BootUp] storageSupported : false"));
}

TEST_F(Boot, GoesOnWithoutTheFormWhenItFailsIsSkippedOrIsNotForAChild) {
    const std::string form = "str_country=str_EU; int_fundingchoice=1;";
    // Pointers to members let one loop break first the update and then the loading of the form.
    // The conduct has to be set between beginWith() and awaitBoot(), before the service is used.
    for (const auto failing :
         {&SampleConsentService::updating, &SampleConsentService::loadingForm}) {
        beginWith(form, "android");
        findComponent<SampleConsentService>()->*failing = Conduct::Fails;
        awaitBoot();
    }
    boot(form + "int_skip_fundingchoice=1;");
    EXPECT_THAT(findComponent<SampleConsentService>()->requests, IsEmpty());
    boot(form + "int_coppa_eu=1;");
    EXPECT_TRUE(findComponent<SampleConsentService>()->requests.at(0).tagForUnderAgeOfConsent);
    boot(form, {"--set", "ads=off"});
    EXPECT_EQ(predicates(), "0000");
}

TEST_F(Boot, TheTrackingPromptNeedsTheScriptsLeaveAndNoChildFlag) {
    // boot() gets through both scripts although the test answers no prompt, and neither
    // personalised advertising nor an identifier comes of it.
    for (const char* commands :
         {"int_iba=1;", "int_iba=1; int_skip_fundingchoice=1; int_coppa=1;"}) {
        boot(commands, {"--device", "ios"});
        EXPECT_FALSE(BootUp::instance().isIBA() || BootUp::instance().advertiserId()) << commands;
    }
    // int_ask_idfa brings up the prompt even with int_coppa and int_skip_fundingchoice set as in
    // the second script above. The prompt is left open, and the next launch starts afresh.
    beginWith("int_skip_fundingchoice=1; int_coppa=1; int_ask_idfa=1;", "ios");
    waitUntil([&] { return drive->canTap("stage.trackingPrompt.deny"); });

    beginWith("int_iba=1; int_skip_fundingchoice_idfa_form=1;", "ios");
    tapWhenReady("stage.trackingPrompt.allow");
    awaitBoot();
    EXPECT_TRUE(BootUp::instance().isIBA() && BootUp::instance().advertiserId());
    EXPECT_EQ(AdvertConsent::instance().getTrackingId(),
              findComponent<ApplicationExtension>()->deviceUniqueId());
}

}  // namespace
}  // namespace qf
