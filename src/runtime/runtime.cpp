/*
 * Owns the services of a run and publishes them through one global pointer, which the free
 * functions below dereference. Those functions therefore need a living Runtime. Each advance runs
 * the scheduler first, then tweens and HTTP deliveries, and ends a tick by flushing the stores.
 */
#include "runtime/runtime.h"

#include <cmath>
#include <ctime>
#include <random>

#include "runtime/core/components.h"
#include "runtime/core/dispatch.h"
#include "runtime/display/stage.h"
#include "runtime/io/http.h"
#include "runtime/io/store.h"
#include "runtime/sound/mixer.h"
#include "runtime/time/calendar.h"
#include "runtime/time/scheduler.h"
#include "runtime/time/tween.h"

namespace qf {

// Members are destroyed in reverse order, so components and the stage go before the services they
// may use. The place of a new member matters.
struct Runtime::Services {
    explicit Services(RuntimeOptions options)
        : settings(std::move(options.settings)),
          startTimeMs(options.startTimeMs),
          random(options.seed),
          files(std::move(options.dataDir), std::move(options.picturesDir)),
          application(std::move(options.system), std::move(options.openLink)) {
        dispatch.log = std::move(options.log);
    }

    Settings settings;
    std::int64_t startTimeMs;
    std::mt19937 random;
    DispatchState dispatch;
    Files files;
    Stores stores;
    Scheduler scheduler;
    Tweens tweens;
    Mixer mixer;
    Http http;
    Application application;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>();
    Components components;
};

namespace {

Runtime::Services* current = nullptr;

}  // namespace

Runtime::Runtime(RuntimeOptions options) {
    // The pointer is set only after the services are built, so a constructor that throws leaves
    // room for another attempt.
    if (current) throw std::logic_error("a run is already under way");
    services_ = std::make_unique<Services>(std::move(options));
    current = services_.get();
}

// The exit is announced while all services still work, and the stores are flushed afterwards to
// include what it changed. The global pointer is cleared last, because dying objects may still
// call the free functions.
Runtime::~Runtime() {
    services_->application.exit();
    services_->stores.flushAtExit();
    // What dies from here on may still ask for the stage, so an empty one takes its place.
    services_->stage = std::make_shared<Stage>();
    services_->components.clear();
    services_.reset();
    current = nullptr;
}

void Runtime::advanceTo(double timeMs) {
    const bool ticked = services_->scheduler.advanceTo(timeMs);
    // Takes the scheduler's clock rather than the argument, so tweens and timers agree on the
    // time.
    services_->tweens.update(services_->scheduler.now());
    services_->http.deliver();
    if (ticked) services_->stores.flushAtTickEnd();
}

double Runtime::nextDue() const {
    const Scheduler& time = services_->scheduler;
    if (!services_->tweens.active()) return time.nextDue();
    constexpr double kPaintRate = 2 * kFrameRate;
    // At 100 ms and 60 paints a second, 6 intervals have passed and the next paint is the 7th, at
    // 116.67 ms. The small addend stops rounding from giving that same moment again once it is
    // reached.
    const double nextPaint = std::floor(time.now() * kPaintRate / 1000 + 1e-6) + 1;
    return std::min(time.nextDue(), nextPaint * 1000 / kPaintRate);
}

// clang-format off
Application& application() { return current->application; }
Components& components() { return current->components; }
DispatchState& dispatchState() { return current->dispatch; }
Files& files() { return current->files; }
Http& http() { return current->http; }
Mixer& mixer() { return current->mixer; }
Scheduler& scheduler() { return current->scheduler; }
Stage& stage() { return *current->stage; }
Tweens& tweens() { return current->tweens; }
// clang-format on

Store& openStore(std::string_view name) {
    return current->stores.open(name);
}

const std::string& setting(std::string_view key) {
    const auto found = current->settings.find(key);
    if (found == current->settings.end()) {
        throw std::out_of_range("there is no setting " + std::string(key));
    }
    return found->second;
}

// Follows game time, not the system clock, and drops fractions of a millisecond.
std::int64_t currentTimeMs() {
    return current->startTimeMs + static_cast<std::int64_t>(scheduler().now());
}

int currentYear() {
    const std::time_t seconds = currentTimeMs() / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return 1900 + local.tm_year;
}

double randomUnit() {
    // Scales 32 random bits by 2 to the power -32, so the result runs from 0 up to, but never
    // reaches, 1.
    return std::ldexp(static_cast<double>(current->random()), -32);
}

}  // namespace qf
