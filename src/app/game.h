#pragma once

#include "app/options.h"
#include "runtime/runtime.h"

namespace qf {

class LoopbackServer;

/// One run, wired together: the runtime, the device's extensions, the sample server where the
/// settings name no real one, and once started the main clip. A window or a driver hosts it.
class Game {
public:
    /// `host` brings the clock, seed, screen, language and link opener; the options do the rest.
    Game(const Options& options, RuntimeOptions host);
    ~Game();

    /// Puts the main clip on the stage.
    void start();

    Runtime& runtime() { return *runtime_; }

private:
    std::unique_ptr<LoopbackServer> sampleServer_;
    std::unique_ptr<Runtime> runtime_;
};

}  // namespace qf
