#pragma once

#include <functional>
#include <vector>

namespace qf {

/// A piece of painting that touches nothing which another job of its batch touches.
struct Job {
    std::function<void()> run;
    /// False keeps it on the calling thread.
    bool onAnyThread = true;
};

/// Shares the jobs out among a few threads, in order, and returns when all are done.
void runJobs(const std::vector<Job>& jobs);

}  // namespace qf
