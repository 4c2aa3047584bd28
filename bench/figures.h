#pragma once

#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

namespace qf {

class Stopwatch {
public:
    double elapsedMs() const;
    /// The processor time of all this process's threads.
    double processorMs() const;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::clock_t processorStart_ = std::clock();
};

/// The least value that this share of the samples does not exceed. Throws when there are none.
double percentile(std::vector<double> samples, double share);

/// Ends a row of a table with the target, and says whether the figure meets it.
void printVerdict(double figure, std::optional<double> target, std::string_view unit);

}  // namespace qf
