/*
 * Starts the whole game against a local server that answers, stalls, talks rubbish or cannot be
 * reached, and checks that the player still gets to the menu and that the entered age governs the
 * ads. start() sets up the server first, hands its address to the game as settings, and only then
 * launches and starts it; enterAge() and awaitMenu() then act as the player. A second start()
 * within one test stands for a later run, which finds what the earlier run stored.
 */
#include "device/samples/sample_ad_network.h"
#include "privacy/boot_up.h"
#include "runtime/core/components.h"
#include "runtime/core/dispatch.h"
#include "support/play_test.h"
#include "support/test_server.h"

namespace qf {
namespace {

enum class Server { Answers, Silent, Refuses, Rubbish };

/// The whole game against one server for both the consent and the SDK.
class StartUp : public PlayTest {
protected:
    void start(Server conduct, std::vector<std::string> arguments) {
        // A silent server keeps its threads busy for as long as it lives.
        server.emplace([conduct, sample = SampleServer()](
                           const ServerRequest& request) -> std::optional<ServerAnswer> {
            if (conduct == Server::Silent) return std::nullopt;
            if (conduct == Server::Answers) return sample(request);
            // The status is 200, so only the body can reveal the trouble: it is no JSON and its
            // bytes \xff\xfe are no valid UTF-8.
            return ServerAnswer{200, "<html>Log in: '{{\xff\xfe onStart:; = ]</html>"};
        });
        // The server object exists in every case, but with Refuses the game is given another
        // address and never reaches it.
        const std::string url = conduct == Server::Refuses ? kDeadServer : server->url();
        arguments.insert(arguments.end(),
                         {"--set", "consent_url=" + url, "--set", "sdk_url=" + url});
        launch(std::move(arguments));
        // This has to come before drive->start(), so that the short patience already holds for the
        // first requests.
        if (conduct == Server::Silent) drive->patience = std::chrono::milliseconds(10);
        drive->start();
    }

    void enterAge(std::string_view digits) {
        // Each digit is a button of its own: "30" taps agebtns9_age.b3, then agebtns9_age.b0, then
        // btn_ok.
        for (const char digit : digits) tapWhenReady(std::string("agebtns9_age.b") + digit);
        drive->tap("btn_ok");
    }

    void awaitMenu() {
        // The rating question is declined at every check because it may turn up at any moment of
        // the wait. The frame alone does not count as arrival; play_btn must also take a tap.
        waitUntil([this] {
            declineRating();
            return game().currentFrame() == kMenu && drive->canTap("play_btn");
        });
    }

    static const SampleAdNetwork& network() { return *findComponent<SampleAdNetwork>(); }

    std::optional<TestServer> server;
};

class StartUpAnywhere : public StartUp,
                        public testing::WithParamInterface<std::tuple<Server, std::string>> {
protected:
    void reachMenu(Server conduct, bool asked) {
        const std::string& setUp = std::get<std::string>(GetParam());
        // "noAds" is not a device but a setting, so it needs arguments of a different kind from
        // the other three names.
        start(conduct, setUp == "noAds" ? std::vector<std::string>{"--set", "ads=off"}
                                        : std::vector<std::string>{"--device", setUp});
        if (asked) enterAge("7");
        awaitMenu();
        // The SDK ends the handling of an unusable answer with a failure of its own.
        EXPECT_THAT(droppedFailures(), testing::Each(testing::HasSubstr("answer is not JSON")));
    }
};

TEST_P(StartUpAnywhere, NewAndReturningPlayersReachTheMenu) {
    const Server conduct = std::get<Server>(GetParam());
    // Two runs without an age question show that a failing server blocks neither a new player nor
    // the run after it. An answering server would ask in the very first run, so it skips them.
    if (conduct != Server::Answers) {
        reachMenu(conduct, false);
        reachMenu(conduct, false);
    }
    // The question that could not be asked is asked as soon as the server is back.
    reachMenu(Server::Answers, true);
    // The age of 7 is stored by now, so this run must not ask again, whichever way the server
    // behaves.
    reachMenu(conduct, false);
    EXPECT_TRUE(BootUp::instance().isCoppa()) << "a child stays a child whatever the server does";
}

// Names a case after its parameters, for instance silent_ios. The prefixes must keep the order of
// Server, since the enum value is the index; at() throws if a new value has no prefix.
std::string caseName(const testing::TestParamInfo<StartUpAnywhere::ParamType>& info) {
    constexpr std::array kNames{"answers_", "silent_", "refuses_", "rubbish_"};
    return kNames.at(static_cast<std::size_t>(std::get<Server>(info.param))) +
           std::get<std::string>(info.param);
}

INSTANTIATE_TEST_SUITE_P(Servers, StartUpAnywhere,
                         testing::Combine(testing::Values(Server::Answers, Server::Silent,
                                                          Server::Refuses, Server::Rubbish),
                                          testing::Values("desktop", "android", "ios", "noAds")),
                         caseName);

TEST_F(StartUp, NoAdOrSdkRequestLeavesBeforeTheLastAnswer) {
    start(Server::Answers, {"--device", "android"});
    enterAge("30");
    // Neither a lost and regained network nor a minute of waiting may start the ads while the
    // question behind btn_yes is open.
    drive->setNetwork(false);
    drive->setNetwork(true);
    drive->wait(60'000);
    EXPECT_FALSE(network().askedToInitialise);
    for (const ServerRequest& request : server->requests()) {
        EXPECT_THAT(request.path, testing::AnyOf("/consent.php", "/privacy.mobile.html"));
    }
    EXPECT_EQ(game().currentFrame(), kStartUp);

    drive->tap("btn_yes");
    awaitMenu();
    EXPECT_EQ(server->requests("getAuth").size(), 1U);
    // This must be an ASSERT, since the lines below index into the list.
    ASSERT_EQ(network().requests.size(), 2U);
    EXPECT_FALSE(network().requests[0].request.nonPersonalised);
    EXPECT_FALSE(network().requests[0].configuration.tagForUnderAgeOfConsent);
}

TEST_F(StartUp, AChildsAgeReachesEveryAdRequestInThisRunAndTheNext) {
    // The second pass enters no age, so its child settings can only come from what the first pass
    // stored.
    for (const bool returning : {false, true}) {
        start(Server::Answers, {"--device", "android"});
        if (!returning) enterAge("7");
        awaitMenu();
        ASSERT_EQ(network().requests.size(), 2U);
        for (const auto& received : network().requests) {
            EXPECT_TRUE(received.configuration.tagForUnderAgeOfConsent);
            EXPECT_EQ(received.configuration.maxAdContentRating, "G");
        }
    }
}

}  // namespace
}  // namespace qf
