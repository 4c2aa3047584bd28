#include <benchmark/benchmark.h>

#include "localization/game_texts.h"
#include "runtime/io/store.h"
#include "scratch_run.h"
#include "ui/widgets.h"

namespace qf {
namespace {

/// Stores the choice, reads the file, and rewrites the chooser and more captions than the game
/// ever holds at once. It has to stay within one frame tick, 33 ms.
void languageChange(benchmark::State& state) {
    using Keys = GameTextKeys;
    const ScratchRun run;
    auto& texts = LocalizationGAMETITLE::instance();
    for (int copy = 0; copy < 3; ++copy) {
        for (const auto key : {Keys::IDS_TR_PLAY, Keys::IDS_TR_MORE_GAMES, Keys::IDS_TR_NEXT,
                               Keys::IDS_TR_SAVE, Keys::IDS_TR_RESET, Keys::IDS_TR_REPLAY}) {
            auto& button = stage().add<ui::TextButton>("", Rect{0, 0, 176, 68}, ui::kMint, "play");
            texts.locText(button.caption(), key, 2, true, Localization::CASE_UP);
        }
        for (const auto key : {Keys::IDS_TR_OVERWRITE, Keys::IDS_TR_EXIT_THE_GAME,
                               Keys::IDS_TR_NOT_ENOUGH_FREE_SPACE_ON_DISK}) {
            texts.locText(stage().adopt("", ui::field({0, 0, 420, 130}, 32)), key);
        }
    }

    // Every change comes from the language before, so that no field is right already.
    const auto changeTo = [&](std::size_t row) {
        Store& store = openStore("localization");
        store.setText("loc", kLanguages.at(row).shortCode);
        store.setText("locIcon", kLanguages.at(row).iconLabel);
        texts.loadCookiesOrUseOSlangOrSetDefault();
    };
    const auto row = static_cast<std::size_t>(state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        changeTo((row + kLanguages.size() - 1) % kLanguages.size());
        state.ResumeTiming();
        changeTo(row);
    }
    state.SetLabel(std::string(kLanguages.at(row).iconLabel));
}

BENCHMARK(languageChange)
    ->DenseRange(0, kLanguages.size() - 1)
    ->Iterations(10)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qf
