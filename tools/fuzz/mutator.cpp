/*
 * Gives out the seeds in order, then mutants, each a copy of a random seed put through one to
 * sixteen random mutations. All choices draw from one generator, so a draw added, dropped or moved
 * changes the inputs that a seed number stands for.
 */
#include "mutator.h"

#include <array>

#include "runtime/core/strings.h"

namespace qf {
namespace {

constexpr std::size_t kLongestInput = 1 << 17;
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kAwkwardNumbers =
    "0 1 -1 255 256 65535 65536 2147483647 2147483648 -2147483648 -2147483649 4294967296 "
    "99999999999999999999 0.5 1e-300 1e308 -1e308 1e999 0x7fffffff NaN Infinity";

}  // namespace

std::string Mutator::next() {
    if (seedsGiven_ < target_.seeds.size()) return target_.seeds[seedsGiven_++];
    constexpr std::array kMutations{&Mutator::changeByte,  &Mutator::erase,  &Mutator::truncate,
                                    &Mutator::insertToken, &Mutator::splice, &Mutator::repeat,
                                    &Mutator::changeNumber};
    // The target needs at least one seed, or this would take a modulo by zero.
    std::string input = anyOf(target_.seeds);
    for (std::size_t left = amount(4); left > 0; --left) {
        (this->*anyOf(kMutations))(input);
        // `repeat` alone can add 64 * 16384 bytes, a mebibyte, so the length is cut after each
        // mutation.
        if (input.size() > kLongestInput) input.resize(kLongestInput);
    }
    return input;
}

void Mutator::changeByte(std::string& input) {
    // The place may be the very end, where this appends a byte instead of changing one.
    const std::size_t place = placeIn(input);
    input.replace(place, 1, 1, static_cast<char>(below(256)));
}

void Mutator::erase(std::string& input) {
    const std::size_t place = placeIn(input);
    input.erase(place, amount(6));
}

void Mutator::truncate(std::string& input) {
    // The minimum keeps the unsigned size from wrapping below zero.
    input.resize(input.size() - std::min(input.size(), amount(10)));
}

void Mutator::insertToken(std::string& input) {
    if (target_.tokens.empty()) return;
    const std::size_t place = placeIn(input);
    // From 0 to 7 bytes give way to the token; 0 makes it a plain insertion.
    const std::size_t overwritten = amount(3) - 1;
    input.replace(place, overwritten, anyOf(target_.tokens));
}

void Mutator::splice(std::string& input) {
    const std::string& other = anyOf(target_.seeds);
    const std::size_t from = placeIn(other);
    const std::size_t length = amount(10);
    input.insert(placeIn(input), other, from, length);
}

void Mutator::repeat(std::string& input) {
    const std::size_t place = placeIn(input);
    const std::string piece = input.substr(place, amount(6));
    std::string copies;
    for (std::size_t left = amount(14); left > 0; --left) copies += piece;
    input.insert(place, copies);
}

void Mutator::changeNumber(std::string& input) {
    // Looks onward from a random place, then from the start. A place inside a number changes only
    // its tail: from the third digit of 1234, the 12 stays.
    std::size_t first = input.find_first_of(kDigits, placeIn(input));
    if (first == std::string::npos) first = input.find_first_of(kDigits);
    if (first == std::string::npos) return;
    // For a number that ends the text this is npos, and `replace` stops at the end by itself.
    const std::size_t end = input.find_first_not_of(kDigits, first);
    input.replace(first, end - first, anyOf(split(kAwkwardNumbers, ' ')));
}

}  // namespace qf
