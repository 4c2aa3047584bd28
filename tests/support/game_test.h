#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/driver.h"
#include "temporary_folder.h"

namespace qf {

/// Nothing listens on port 1, so every request to this address fails at once.
inline const std::string kDeadServer = "http://127.0.0.1:1/";

/// A test with a data folder of its own, in which it can run the game any number of times.
class GameTest : public testing::Test {
protected:
    /// Ends the run under way, if any, and begins a new one with these options. The stage stays
    /// empty until `drive->start()`, so a test may first change extensions or show its own clips.
    void launch(std::vector<std::string> arguments = {});

    /// Waits, tick by tick, until the condition holds. Throws after that much game time.
    void waitUntil(const std::function<bool()>& condition, double limitMs = 20'000);
    /// Waits until the object can be tapped, and taps it.
    void tapWhenReady(std::string_view path);

    /// Whether a line of this run's debug output holds the text.
    bool logged(std::string_view text) const;

    const TemporaryFolder dataFolder;
    const std::filesystem::path dataDir = dataFolder.path();
    /// What the next launch takes for its clock, language and screen.
    RuntimeOptions world = repeatableWorld();
    std::vector<std::string> log;
    std::vector<std::string> openedLinks;
    std::unique_ptr<Driver> drive;
};

/// A test that begins with a run whose stage is empty.
class RuntimeTest : public GameTest {
protected:
    RuntimeTest() { launch(); }
};

}  // namespace qf
