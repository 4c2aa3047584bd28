#include "app/driver.h"

#include <deque>
#include <fstream>

#include <QGuiApplication>

#include "runtime/core/components.h"
#include "runtime/core/strings.h"
#include "runtime/io/http.h"
#include "runtime/qt/raster_cache.h"
#include "runtime/time/scheduler.h"

namespace qf {
namespace {

/// Sums of thirtieths of a second are not exact, so a moment this close counts as reached.
constexpr double kRoundingMs = 1e-6;
/// An answer may send a new request, but a chain of them must not stop the clock for ever.
constexpr int kMostRequestRounds = 8;

/// Qt is started once and left running: it cannot be restarted within a process.
void startQtOffScreen() {
    if (QCoreApplication::instance()) return;
    static int count = 1;
    static std::string name = "quillfen";
    static std::array<char*, 2> arguments{name.data(), nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(count, arguments.data());
}

DisplayObject* nearestNamed(DisplayObject& from, std::string_view name) {
    for (std::deque<DisplayObject*> queue{&from}; !queue.empty(); queue.pop_front()) {
        const Sprite* sprite = queue.front()->asSprite();
        if (!sprite) continue;
        // Of two alike, such as stacked dialogs, the player sees the upper one.
        for (auto child = sprite->children().rbegin(); child != sprite->children().rend();
             ++child) {
            if ((*child)->name() == name) return child->get();
        }
        for (const auto& child : sprite->children()) queue.push_back(child.get());
    }
    return nullptr;
}

/// What is shown of the object, in stage units, before its ancestors hide or mask any of it.
Rect shownBounds(DisplayObject& object) {
    if (!object.visible()) return {};
    const Sprite* sprite = object.asSprite();
    if (!sprite || object.mask()) return object.stageMatrix().map(object.bounds());
    Rect shown;
    for (const auto& child : sprite->children()) shown = shown.united(shownBounds(*child));
    return shown;
}

Rect visibleArea(DisplayObject& object) {
    Rect area = shownBounds(object).intersected(kStageRect);
    for (const Sprite* above = object.parent(); above; above = above->parent()) {
        if (!above->visible()) return {};
        if (above->mask()) area = area.intersected(above->stageMatrix().map(above->mask()->area));
    }
    return area;
}

bool holds(DisplayObject& outer, const DisplayObject& inner) {
    return &outer == &inner || (outer.asSprite() && outer.asSprite()->contains(inner));
}

/// Why a press at the object's centre would not reach it; empty when it would.
std::string obstacleTo(DisplayObject* object) {
    if (!object) return "there is no such clip";
    const Rect area = visibleArea(*object);
    if (area.empty()) return "it is out of sight";
    const Stage::Hit hit = stage().hitTest(area.centre());
    const Sprite* taker = hit.target->asSprite();
    const bool partOfTaker = taker && !taker->mouseChildren() && taker->contains(*object);
    if (holds(*object, *hit.touched) || partOfTaker) return {};
    return "\"" + hit.target->name() + "\" would take the press";
}

}  // namespace

RuntimeOptions repeatableWorld() {
    RuntimeOptions host;
    host.startTimeMs = 1'781'524'800'000;  // noon on 15 June 2026, UTC
    return host;
}

Driver::Driver(const Options& options, RuntimeOptions host) {
    startQtOffScreen();
    game_ = std::make_unique<Game>(options, std::move(host));
}

Driver::~Driver() {
    // A report sent by the last command still reaches its server.
    http().awaitLoopback(patience);
}

void Driver::wait(double ms) {
    const double end = scheduler().now() + ms;
    finishRequests();
    while (game_->runtime().nextDue() <= end + kRoundingMs && !application().hasExited()) step();
    if (!application().hasExited()) game_->runtime().advanceTo(end);
}

void Driver::waitTicks(int ticks) {
    wait(ticks * 1000.0 / kFrameRate);
}

void Driver::step() {
    finishRequests();
    game_->runtime().advanceTo(game_->runtime().nextDue());
    finishRequests();
}

void Driver::tap(Point point) {
    stage().pressPointer(point);
    stage().releasePointer(point);
}

Point Driver::pressPoint(std::string_view path) const {
    DisplayObject* object = find(path);
    if (const std::string obstacle = obstacleTo(object); !obstacle.empty()) {
        throw std::runtime_error("cannot tap " + std::string(path) + ": " + obstacle);
    }
    return visibleArea(*object).centre();
}

bool Driver::canTap(std::string_view path) const {
    return obstacleTo(find(path)).empty();
}

std::optional<Point> Driver::reach(DisplayObject& object) const {
    if (!obstacleTo(&object).empty()) return std::nullopt;
    return visibleArea(object).centre();
}

void Driver::setNetwork(bool on) {
    http().setUnplugged(!on);
    application().setOnline(on);
}

DisplayObject* Driver::find(std::string_view path) const {
    std::vector<std::string> names = split(path, '.');
    if (names.front() == "stage") {
        names.erase(names.begin());
    } else if (names.front() != "root") {
        names.insert(names.begin(), "root");
    }
    DisplayObject* found = &stage();
    for (const std::string& name : names) {
        found = found && !name.empty() ? nearestNamed(*found, name) : nullptr;
    }
    return found;
}

Image Driver::screenshot(int width, int height) const {
    Image image(width, height, 0);
    image.draw(stage(),
               Matrix::placing({}, 1.0 * width / kStageWidth, 1.0 * height / kStageHeight));
    // No window ends the frame here.
    sharedComponent<RasterCache>().trim(0);
    return image;
}

void Driver::shot(const std::filesystem::path& file) const {
    const SystemInfo& system = application().system;
    std::ofstream out(file, std::ios::binary);
    out << screenshot(system.screenWidth, system.screenHeight).encodePng() << std::flush;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

void Driver::finishRequests() {
    for (int round = 0; round < kMostRequestRounds; ++round) {
        http().awaitLoopback(patience);
        if (!http().deliver()) return;
    }
}

}  // namespace qf
