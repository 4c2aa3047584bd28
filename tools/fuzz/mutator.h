#pragma once

#include <random>

#include "fuzz_target.h"

namespace qf {

/// Breeds a target's inputs: first its seeds as they are, then mutants. The same seed number gives
/// the same inputs.
class Mutator {
public:
    Mutator(const FuzzTarget& target, std::uint32_t seed) : target_(target), random_(seed) {}

    std::string next();

private:
    void changeByte(std::string& input);
    void erase(std::string& input);
    void truncate(std::string& input);
    void insertToken(std::string& input);
    void splice(std::string& input);
    void repeat(std::string& input);
    void changeNumber(std::string& input);

    std::size_t below(std::size_t bound) { return random_() % bound; }
    std::size_t placeIn(const std::string& text) { return below(text.size() + 1); }
    /// From 1 to 2 to the power of `bits`, and mostly small.
    std::size_t amount(std::size_t bits) { return 1 + below(std::size_t{1} << below(bits + 1)); }
    const auto& anyOf(const auto& choices) { return choices[below(choices.size())]; }

    const FuzzTarget& target_;
    std::mt19937 random_;
    std::size_t seedsGiven_ = 0;
};

}  // namespace qf
