#pragma once

#include <cstdint>

namespace qf {

/// Milliseconds since the Unix epoch: the run's injected start plus game time.
std::int64_t currentTimeMs();

/// The local calendar year.
int currentYear();

/// Uniform from 0 up to but not including 1, from the run's injected seed.
double randomUnit();

}  // namespace qf
