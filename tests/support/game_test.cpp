/*
 * Runs the game inside the test process, one Driver at a time, and lets a test wait on it in game
 * time. Each launch replaces the run before it, while the data folder stays, so a later run finds
 * what an earlier one stored.
 */
#include "support/game_test.h"

#include "runtime/core/strings.h"
#include "runtime/time/scheduler.h"

namespace qf {

void GameTest::launch(std::vector<std::string> arguments) {
    // The old run goes first, as its log callback writes into the list that is cleared next.
    drive.reset();
    log.clear();
    arguments.insert(arguments.end(), {"--data-dir", dataDir.string()});
    RuntimeOptions host = world;
    host.log = [this](std::string_view line) {
        EXPECT_FALSE(contains(line, "the drawing icons/")) << line;
        log.emplace_back(line);
    };
    host.openLink = [this](const std::string& url) { openedLinks.push_back(url); };
    drive = std::make_unique<Driver>(parseOptions(arguments), std::move(host));
}

void GameTest::waitUntil(const std::function<bool()>& condition, double limitMs) {
    // The condition is asked before the limit, so one that comes true on the last tick still
    // counts.
    for (const double end = scheduler().now() + limitMs; !condition(); drive->waitTicks(1)) {
        if (scheduler().now() > end || application().hasExited()) {
            throw std::runtime_error("the awaited state never came");
        }
    }
}

void GameTest::tapWhenReady(std::string_view path) {
    // When the wait is in vain, the tap's own failure says why.
    const double end = scheduler().now() + 15'000;
    // These 15 seconds lie below waitUntil's default 20, so the wait ends without its exception.
    waitUntil([&] { return drive->canTap(path) || scheduler().now() > end; });
    drive->tap(path);
}

bool GameTest::logged(std::string_view text) const {
    return std::ranges::any_of(log, [&](const std::string& line) { return contains(line, text); });
}

}  // namespace qf
