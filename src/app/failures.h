#pragma once

#include <functional>

#include "app/options.h"

namespace qf {

/// Makes Qt's own warnings part of the debug output, and a failure that Qt cannot survive one line
/// and exit status 1.
void routeQtMessages(const Options& options);

/// Runs a program's `main`, turning a failure into one line on standard error and exit status 1.
int runReportingFailure(const std::function<int()>& program);

}  // namespace qf
