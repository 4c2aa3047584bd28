#include <benchmark/benchmark.h>

#include "runtime/core/strings.h"
#include "runtime/io/files.h"
#include "runtime/qt/renderer.h"
#include "sample_server/loopback_server.h"
#include "scratch_run.h"
#include "sdk/more_games/game_info.h"
#include "sdk/more_games/list_window.h"
#include "sdk/vor_kelt.h"

namespace qf {
namespace {

/// Leaves a list in the cache in which every game has a title and an icon of its own.
void storeGames(int count) {
    const auto file = [](const std::string& name) {
        return files().resolve(Place::Documents, "tarnwold/moreApps/" + name);
    };
    std::vector<std::string> keys;
    for (int number = 1; number <= count; ++number) {
        GameInfo game;
        game.icon_loaded = true;
        game.id_game = number;
        game.featured = number % 3 == 0;
        game.title = "Game number " + std::to_string(number);
        const std::string folder = "0/" + std::to_string(number);
        file(folder + "/info.jsn").writeText(jsonText(game.toJson()));
        file(folder + "/ico.ibm").write(Image(192, 192, 0x3fff * number).encodePng());
        keys.push_back(game.key());
    }
    file("list_" + setting("game_key") + ".jsn").writeText(join(keys, ","));
}

ServerAnswer agreeAndSayNoMore(const ServerRequest& request) {
    if (request.path != "/consent.php") return {404};
    return {200, "onStart:'int_agree=1; goto=game;'"};
}

/// One tick of the more-games panel under a held arrow, painted as a 1920 by 1080 window would. The
/// list goes to and fro over its first `reach` games. Its length must make no difference; a longer
/// reach adds the first drawing of each row that comes into sight.
void moreGamesScroll(benchmark::State& state) {
    const LoopbackServer server(agreeAndSayNoMore);
    const ScratchRun run(
        {"--set", "consent_url=" + server.baseUrl(), "--set", "sdk_url=" + server.baseUrl()});
    storeGames(static_cast<int>(state.range(0)));
    run->start();
    run->wait(10'000);
    VorKelt::showMoreGamesApp();
    run->waitTicks(1);

    QImage window(1920, 1080, QImage::Format_RGB32);
    Renderer renderer;
    const auto paint = [&] { renderer.paint(window, renderer.prepare(window.size())); };
    paint();

    const DisplayObject& list = run->get("stage.cont");
    constexpr int kRowsInSight = 7;
    const double turn =
        ListWindow::kTopY - ListWindow::BTN_H * (state.range(1) - kRowsInSight - 0.5);
    DisplayObject* held = &run->get("stage.btnUp");
    for ([[maybe_unused]] auto iteration : state) {
        const bool goingUp = held->name() == "btnUp";
        if (goingUp ? !held->visible() : list.y() < turn) {
            const char* other = goingUp ? "stage.btnDown" : "stage.btnUp";
            stage().releasePointer(stage().pointer());
            stage().pressPointer(run->pressPoint(other));
            held = &run->get(other);
        }
        run->waitTicks(1);
        paint();
    }
}

BENCHMARK(moreGamesScroll)
    ->ArgNames({"games", "reach"})
    ->Args({12, 12})
    ->Args({1000, 12})
    ->Args({1000, 1000})
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qf
