#include "app/game.h"

#include <iostream>

#include <malloc.h>

#include "game/main_clip.h"
#include "runtime/core/components.h"
#include "runtime/display/stage.h"
#include "sample_server/sample_server.h"

namespace qf {
namespace {

/// A decoded picture goes back to the system once it is freed, and so does a free stretch of more
/// than 128 KB at the end of a heap: each painting thread has a heap of its own, which would
/// otherwise keep a megabyte idle. Left alone, the allocator raises both limits to the largest
/// picture it has seen.
void tuneAllocator() {
    constexpr int kMegabyte = 1 << 20;
    constexpr int kIdleHeapEnd = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, kMegabyte);
    mallopt(M_TRIM_THRESHOLD, kIdleHeapEnd);
}

}  // namespace

Game::Game(const Options& options, RuntimeOptions host) {
    tuneAllocator();
    host.dataDir = options.dataDir;
    host.picturesDir = options.picturesDir;
    host.settings = options.settings;
    describeDevice(options.device, host.system);
    if (options.verbose) host.log = [](std::string_view line) { std::cerr << line << '\n'; };
    for (const char* key : {"consent_url", "sdk_url"}) {
        if (!host.settings[key].empty()) continue;
        if (!sampleServer_) {
            sampleServer_ =
                std::make_unique<LoopbackServer>(SampleServer(), SampleServer::kUsualPort);
        }
        host.settings[key] = sampleServer_->baseUrl();
    }
    runtime_ = std::make_unique<Runtime>(std::move(host));

    auto& descriptor = sharedComponent<ApplicationDescriptor>();
    descriptor.id = setting("application_id");
    descriptor.version = QF_VERSION;
    installExtensions(options.device);
}

Game::~Game() = default;

void Game::start() {
    stage().add<MainClip>("root");
    application().launched();
}

}  // namespace qf
