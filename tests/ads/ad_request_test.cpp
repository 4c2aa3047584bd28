/*
 * Checks what the ad wrapper asks of the sample network under differing consent answers. Each test
 * launches a run, lets consent settle or time out, and then reads the network's list of received
 * requests, where back() is the newest. A launch starts that list afresh, so the loops below can
 * count from zero. Conducts and server answers have to be set before the step that meets them,
 * since a request keeps the configuration it was sent with.
 */
#include "ad_test.h"
#include "device/consent_service.h"
#include "privacy/privacy_policy.h"
#include "sample_server/sample_games.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::Field;
using Received = SampleAdNetwork::Received;

TEST_F(AdTest, AsksForThePlatformsUnitsOnlyOnceConsentIsSettled) {
    // The unit id is the device's prefix with a digit added: on android the interstitial asks for
    // "quillfen-sample/1002" and the rewarded video for "quillfen-sample/1003".
    for (const auto& [device, units] :
         {std::pair{"android", "quillfen-sample/100"}, {"ios", "quillfen-sample/200"}}) {
        launchAds({"--device", device});
        adMob->loadInterstitialAd();
        adMob->rewardVideoLoadNewOne();
        // Both loads above were asked for too early. They must leave the network untouched, not
        // even initialised, and settling must then send one request for each format and no
        // duplicates.
        EXPECT_FALSE(network().askedToInitialise);
        EXPECT_TRUE(network().requests.empty());

        settleAds();
        ASSERT_THAT(network().requests,
                    ElementsAre(Field(&Received::unitId, std::string(units) + "2"),
                                Field(&Received::unitId, std::string(units) + "3")));
        EXPECT_EQ(network().requests[0].configuration.testDeviceIds.size(), 3U);
    }
}

TEST_F(AdTest, RequestsCarryTheFirstChildTreatmentThatApplies) {
    struct Case {
        const char* consent;
        bool underAge;
        bool childDirected;
        bool nonPersonalised;
    };
    for (const Case& row : {
             // The rows show the precedence: under age beats child directed, which beats
             // non-personalised. The second row sets all three int_coppa commands, yet just the
             // first flag may be true. The last two rows differ by int_skip_fundingchoice, which
             // brings the non-personalised flag back.
             Case{"int_iba=1;", false, false, false},
             Case{"int_coppa_eu=1; int_coppa=1; int_coppa_wr=1;", true, false, false},
             Case{"int_coppa=1; int_coppa_wr=1;", false, true, false},
             Case{"int_iba=1; int_coppa_wr=1;", false, false, true},
             Case{"int_iba=0;", false, false, true},
             Case{"int_iba=0; int_fundingchoice=1; int_skip_fundingchoice=1;", false, false, true},
             Case{"int_iba=0; int_fundingchoice=1;", false, false, false},
         }) {
        SCOPED_TRACE(row.consent);
        launchAds({"--device", "android"});
        // Set after the launch and before the settling, so that the consent update fails and the
        // flags rest on the row's commands.
        findComponent<SampleConsentService>()->updating = Conduct::Fails;
        settleAds(row.consent);
        ASSERT_EQ(network().requests.size(), 2U);
        for (const Received& received : network().requests) {
            EXPECT_EQ(received.configuration.tagForUnderAgeOfConsent, row.underAge);
            EXPECT_EQ(received.configuration.tagForChildDirectedTreatment, row.childDirected);
            EXPECT_EQ(received.request.nonPersonalised, row.nonPersonalised);
        }
    }
}

TEST_F(AdTest, AnEmptyRatingKeepsTheLastAndAChildTagIsNeverTakenBack) {
    launchAds();
    network().loading = Conduct::Silent;
    settleAds("int_coppa=1;");
    EXPECT_EQ(network().requests.back().configuration.maxAdContentRating, "T");

    // The switch is withdrawn before the loop, yet the requests in it must still carry the child
    // tag.
    PrivacyPolicy::INS().setGlobalValue("int_coppa", 0);
    // The steps build on each other: "PG" is sent as it is, an empty rating repeats that "PG", the
    // unknown "X" is sent as an empty rating, and "G" applies again.
    for (const auto& [rating, sent] : {std::pair{"PG", "PG"}, {"", "PG"}, {"X", ""}, {"G", "G"}}) {
        PrivacyPolicy::INS().setGlobalValue("str_content_rating", std::string(rating));
        adMob->loadInterstitialAd();
        EXPECT_EQ(network().requests.back().configuration.maxAdContentRating, sent) << rating;
        EXPECT_TRUE(network().requests.back().configuration.tagForChildDirectedTreatment);
    }
}

TEST_F(AdTest, ThePrivacyTextTellsWhatAFirstStartWithoutTheConsentServerAsksFor) {
    consentServer.answerWith([](const ServerRequest&) { return ServerAnswer{503}; });
    launchAds({"--device", "android"});
    // Consent is never settled by hand here. Time alone has to carry the run past the failing
    // server.
    drive->waitTicks(160);
    drive->wait(7100);
    adMob->loadInterstitialAd();
    ASSERT_FALSE(network().requests.empty());
    const Received& asked = network().requests.back();
    EXPECT_EQ(asked.configuration.maxAdContentRating, "T");
    EXPECT_FALSE(asked.request.nonPersonalised);

    const std::string text = readSample("privacy.html");
    const std::size_t heading = text.find("<h2>When the question cannot be asked</h2>");
    ASSERT_NE(heading, std::string::npos);
    // Searching from heading + 4 steps over the heading's own tag. If no further heading follows,
    // find gives npos and substr stops at the end of the text.
    const std::string section = text.substr(heading, text.find("<h2>", heading + 4) - heading);
    EXPECT_THAT(section, testing::HasSubstr("ads that match their interests"));
    EXPECT_THAT(section, testing::HasSubstr("meant for teenagers and older"));
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("For everyone, it asks only for ads")));
}

}  // namespace
}  // namespace qf
