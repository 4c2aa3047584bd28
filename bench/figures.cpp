/*
 * Turns raw timings into the figures of the reports: a Stopwatch runs from its construction,
 * percentile reduces many samples to one, and printVerdict closes the row.
 */
#include "figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace qf {

double Stopwatch::elapsedMs() const {
    const auto elapsed = std::chrono::steady_clock::now() - start_;
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

double Stopwatch::processorMs() const {
    return 1000.0 * static_cast<double>(std::clock() - processorStart_) / CLOCKS_PER_SEC;
}

double percentile(std::vector<double> samples, double share) {
    if (samples.empty()) throw std::runtime_error("a measured scene painted nothing");
    std::ranges::sort(samples);
    // The nearest rank, counted from 1: nine samples at 0.5 give ceil(4.5) = 5, so index 4. The
    // share has to be above 0 and at most 1.
    const double rank = std::ceil(share * static_cast<double>(samples.size()));
    return samples[static_cast<std::size_t>(rank) - 1];
}

void printVerdict(double figure, std::optional<double> target, std::string_view unit) {
    if (target) {
        std::printf(" %7.4g %-6s %s", *target, std::string(unit).c_str(),
                    figure <= *target ? "met" : "MISSED");
    }
    std::puts("");
    std::fflush(stdout);
}

}  // namespace qf
