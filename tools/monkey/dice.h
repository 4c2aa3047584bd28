#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace qf {

/// Seeded chance that is the same with every standard library.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : random_(seed) {}

    /// From 0 to one less than the limit.
    int below(std::ptrdiff_t limit) { return static_cast<int>(random_() % limit); }
    int between(int least, int most) { return least + below(most - least + 1); }
    bool oneIn(int cases) { return below(cases) == 0; }

    template <class Choices>
    const auto& oneOf(const Choices& choices) {
        return choices[below(std::ssize(choices))];
    }

private:
    std::mt19937 random_;
};

}  // namespace qf
