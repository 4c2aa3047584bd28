#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "runtime/core/application.h"
#include "runtime/core/settings.h"

namespace qf {

/// All that a run takes from the world outside.
struct RuntimeOptions {
    std::filesystem::path dataDir;
    std::filesystem::path picturesDir;
    SystemInfo system;
    Settings settings;
    /// The calendar time of the start, in milliseconds since the Unix epoch.
    std::int64_t startTimeMs = 0;
    std::uint32_t seed = 1;
    /// Takes the debug output, a line at a time. May be empty.
    std::function<void(std::string_view)> log;
    /// Shows an allowed address to the player. May be empty.
    Application::LinkOpener openLink;
};

/// One run of the game. While it exists, `stage()`, `scheduler()`, `files()` and the other
/// services are this run's; there is one at a time, on one thread.
class Runtime {
public:
    /// Throws when another copy of the game holds the data folder.
    explicit Runtime(RuntimeOptions options);
    /// Announces the exit and writes the stores.
    ~Runtime();

    /// Moves game time on and does all that has come due.
    void advanceTo(double timeMs);
    /// When `advanceTo` next has work: 60 times a second during a tween, otherwise 30.
    double nextDue() const;

    struct Services;

private:
    std::unique_ptr<Services> services_;
};

}  // namespace qf
