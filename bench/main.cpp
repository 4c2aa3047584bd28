/*
 * Runs the chosen sections of the benchmark in a fixed order, whatever order they are named in,
 * and all of them when none is named.
 */
#include <algorithm>
#include <iostream>

#include <benchmark/benchmark.h>

#include "app/failures.h"
#include "footprint.h"
#include "frame_work.h"

namespace qf {
namespace {

constexpr std::array<std::string_view, 4> kSections{"memory", "window", "frames", "micro"};

int measure(const std::vector<std::string_view>& chosen) {
    // All names are checked first, so that a misspelt one fails before any long measurement.
    for (const std::string_view name : chosen) {
        if (std::ranges::count(kSections, name) == 0) {
            throw std::runtime_error("the sections are memory, window, frames and micro");
        }
    }
    const auto wanted = [&](std::string_view name) {
        return chosen.empty() || std::ranges::count(chosen, name) > 0;
    };
    // This comes first, while the process has done nothing else.
    if (wanted("memory") || wanted("window")) reportFootprint(wanted("window"));
    if (wanted("frames")) reportFrameWork();
    if (wanted("micro")) benchmark::RunSpecifiedBenchmarks();
    return 0;
}

}  // namespace
}  // namespace qf

int main(int argc, char** argv) {
    // Takes the library's own flags out of argv and lowers argc, so that they are not mistaken for
    // section names in measure().
    benchmark::Initialize(&argc, argv);
    return qf::runReportingFailure([&] { return qf::measure({argv + 1, argv + argc}); });
}
