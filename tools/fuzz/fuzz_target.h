#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sandbox.h"

namespace qf {

/// Something that reads outside input. An input is a finding when it crashes the program, hangs
/// it, or makes `run` throw.
struct FuzzTarget {
    /// Good inputs, from which all others are bred.
    std::vector<std::string> seeds;
    /// Words of the input's language.
    std::vector<std::string> tokens;
    std::function<void(Sandbox&, const std::string& input)> run;
};

/// Each file in targets/ defines one of these, with the file's name. `make` is called during a run,
/// so it may use the runtime to build its seeds.
struct FuzzRegistration {
    FuzzRegistration(std::string_view name, FuzzTarget (*make)());
};

/// Reports a finding unless the condition holds.
inline void require(bool condition, const std::string& promise) {
    if (!condition) throw std::runtime_error("broken promise: " + promise);
}

}  // namespace qf
