/*
 * Checks how the application leaves and ends: which links it opens, which activation events a link
 * causes and when the Back key exits. A fixture records the activation events in order, while
 * simulated time and focus changes stand in for a browser taking over the screen.
 */
#include "runtime/io/store.h"
#include "support/game_test.h"

namespace qf {
namespace {

using testing::ElementsAre;

class Lifecycle : public RuntimeTest, public Tracked {
protected:
    Lifecycle() {
        for (const auto type : {Application::ACTIVATE, Application::DEACTIVATE}) {
            // The fixture is the listeners' owner, which is why it derives from Tracked.
            application().addEventListener(type,
                                           {this, [this](Event& e) { heard.push_back(e.type); }});
        }
    }

    std::vector<std::string> heard;
};

TEST_F(Lifecycle, OnlyWebAndStoreLinksAreOpened) {
    // Near misses count as well: a leading space, a line break inside the address and a scheme
    // that merely begins like http.
    for (const char* url : {"file:///etc/passwd", "javascript:go()", "/bin/sh", "--help", "",
                            " https://a.example", "https://a.example/\nrm", "httpx://a.example"}) {
        EXPECT_FALSE(application().openLink(url)) << url;
    }
    // As long as the next test gives an accepted link to deactivate and activate, so silence here
    // means that no refused link started that cycle.
    drive->wait(2000);
    EXPECT_TRUE(heard.empty());
    const std::vector<std::string> allowed{"HTTPS://a.example/?q=$(x)", "market://details?id=a"};
    // The scheme may be in capitals, and the address is handed on unchanged, "$(x)" included.
    for (const std::string& url : allowed) EXPECT_TRUE(application().openLink(url));
    EXPECT_EQ(openedLinks, allowed);
}

TEST_F(Lifecycle, ALinkLeavesTheGameOnceWhetherOrNotABrowserTakesTheFocus) {
    application().openLink("https://a.example");
    EXPECT_TRUE(heard.empty());
    drive->wait(2000);
    // With no change of focus both events are simulated within the wait. The exchange empties the
    // record for the second half.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("deactivate", "activate"));

    application().openLink("https://a.example");
    drive->wait(300);
    // The focus really goes before the simulated return is due, so the application must stay
    // inactive until the focus comes back. Reporting it twice adds no second activation.
    application().setFocused(false);
    drive->wait(5000);
    EXPECT_FALSE(application().isActive());
    application().setFocused(true);
    application().setFocused(true);
    EXPECT_THAT(heard, ElementsAre("deactivate", "activate"));
}

TEST_F(Lifecycle, BackExitsUnlessPreventedAndWhatTheExitStoresIsKept) {
    bool prevent = true;
    application().addEventListener(KeyEvent::KEY_DOWN, {this, [&](KeyEvent& event) {
                                                            if (prevent) event.preventDefault();
                                                        }});
    application().addEventListener(
        Application::EXITING,
        {this,
         [] { openStore("run").setInteger("exits", openStore("run").integer("exits") + 1); }});
    // Prevented, so this press must not exit. The Menu key below is not prevented and must not
    // exit either.
    application().pressKey(Key::Back);
    prevent = false;
    application().pressKey(Key::Menu);
    EXPECT_FALSE(application().hasExited());
    application().pressKey(Key::Back);
    EXPECT_TRUE(application().hasExited());
    // A new run has to read the value back from storage; 1 also shows that the exit handler ran
    // once in all.
    launch();
    EXPECT_EQ(openStore("run").integer("exits"), 1);
}

}  // namespace
}  // namespace qf
