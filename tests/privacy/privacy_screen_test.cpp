/*
 * Drives the privacy screen through a real launch against a local test server and reads the text
 * field and the scroll knob back from the stage. The server outlives the launches within a test,
 * so its request count runs on from one opening to the next. A text accepted in one launch is
 * expected to reappear in later ones, which is how the tests tell a stored page from one that was
 * merely shown.
 */
#include "privacy/privacy_policy.h"
#include "privacy/privacy_text.h"
#include "support/game_test.h"
#include "support/test_server.h"

namespace qf {
namespace {

using testing::StartsWith;

/// A page of exactly that many characters whose first word is `word`.
std::string pageOf(std::size_t length, const std::string& word) {
    // The tag counts towards the length. Nine characters are added at a time, so the loop may
    // overshoot and the cut below restores the exact size.
    std::string page = "<p>" + word;
    while (page.size() < length) page += " and so on";
    return page.substr(0, length);
}

class PrivacyScreen : public GameTest {
protected:
    /// Starts afresh against a server that gives this answer, and opens the screen.
    void openWith(const ServerAnswer& answer) {
        server.answerWith([answer](const ServerRequest&) { return answer; });
        launch({"--set", "consent_url=" + server.url()});
        PrivacyPolicy::INS().show();
        drive->waitTicks(1);
    }

    // The release returns to the starting point, yet the tests expect the text to stay where the
    // move left it: scrolling follows moves and not the release.
    void dragBy(double distance) {
        stage().pressPointer({600, 400});
        stage().movePointer({600, 400 + distance});
        drive->waitTicks(1);
        stage().releasePointer({600, 400});
        drive->waitTicks(1);
    }

    TextField& text() { return drive->get<TextField>("stage.policy.txt"); }
    double knob() { return drive->get("stage.policy.btnScroll").y(); }

    TestServer server;
};

TEST(PrivacyPage, IsCutToItsBodyAndLosesUpTo500OfEachKindOfFilling) {
    // The stray closing tag in front is passed over, and the body ends at the first closing tag
    // after its start. Three spaces leave one, the tab and both "<br />" go, and "<br>" stays.
    EXPECT_EQ(cleanPrivacyPage("</body><head/><body>a   b\t<br /><br />c<br>d</body>e</body>"),
              "<body>a bc<br>d</body>");
    EXPECT_EQ(cleanPrivacyPage("no body"), "no body");
    // 502 tabs less the 500 that may be removed leave two.
    EXPECT_EQ(cleanPrivacyPage(std::string(502, '\t')), "\t\t");
}

TEST_F(PrivacyScreen, WithoutATextItAsksForANetworkAndRetriesFiveTimes) {
    openWith({500});
    EXPECT_EQ(text().text(), PrivacyText::TXT_PLEASE_CONNECT);
    EXPECT_EQ(text().y(), 0);
    EXPECT_EQ(knob(), 295);
    // With the tick spent in openWith() this makes 239, still short of the retry; two more ticks
    // bring the second request.
    drive->waitTicks(238);
    EXPECT_EQ(server.requests().size(), 1);
    drive->waitTicks(2);
    EXPECT_EQ(server.requests().size(), 2);
    // Seven further intervals would allow more requests, but the count stops at six: the first one
    // and five retries.
    drive->waitTicks(7 * 240);
    EXPECT_EQ(server.requests().size(), 6);

    // One character short of the 3000 that the next test sees accepted.
    openWith({200, pageOf(2999, "short")});
    drive->waitTicks(250);
    EXPECT_EQ(text().text(), PrivacyText::TXT_PLEASE_CONNECT);
    EXPECT_EQ(server.requests().size(), 7) << "any answer ends the retries";
}

TEST_F(PrivacyScreen, TheLastGoodTextOutlivesFailuresShortAnswersAndOversizedOnes) {
    openWith({200, pageOf(3000, "good")});
    EXPECT_THAT(text().text(), StartsWith("good"));
    openWith({200, pageOf(70'000, "huge")});
    EXPECT_THAT(text().text(), StartsWith("huge"));
    for (const ServerAnswer& answer : {ServerAnswer{200, "short"}, ServerAnswer{500}}) {
        openWith(answer);
        drive->waitTicks(250);
        EXPECT_THAT(text().text(), StartsWith("good"));
    }
    // Four openings made four requests. Even the failed one is not repeated within 250 ticks,
    // because an older text is there to show.
    EXPECT_EQ(server.requests().size(), 4);
}

TEST_F(PrivacyScreen, DraggingScrollsBetweenTheEndsAndNoPressGetsPast) {
    openWith({200, pageOf(6000, "long")});
    int pressesOnStage = 0;
    stage().addEventListener(MouseEvent::MOUSE_DOWN, {&stage(), [&] { ++pressesOnStage; }});
    dragBy(50);
    EXPECT_EQ(text().y(), -340);
    EXPECT_EQ(knob(), -260);
    dragBy(-100.5);
    // Between the ends the text follows the pointer one to one: -340 - 100.5 = -440.5.
    EXPECT_EQ(text().y(), -440.5);
    dragBy(-50'000);
    // At the lower end the text's last line rests at 300, however far the drag went.
    EXPECT_NEAR(text().y() + text().textHeight(), 300, 1);
    EXPECT_EQ(knob(), 295);

    drive->tap("stage.policy.btnClose");
    EXPECT_FALSE(drive->find("stage.policy"));
    EXPECT_EQ(pressesOnStage, 0);
    PrivacyPolicy::INS().show();
    EXPECT_EQ(knob(), 295);
}

}  // namespace
}  // namespace qf
