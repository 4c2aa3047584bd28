#include "runtime/qt/workers.h"

#include <algorithm>
#include <atomic>

#include <QSemaphore>
#include <QThreadPool>

namespace qf {
namespace {

constexpr int kMostWorkers = 8;

/// Qt's own pool, held once to the painting threads. A pool that may grow starts a thread when the
/// last frame's have not yet gone idle, and each new thread takes a heap of its own that is never
/// given back.
QThreadPool& paintingPool() {
    static QThreadPool& pool = []() -> QThreadPool& {
        QThreadPool& global = *QThreadPool::globalInstance();
        global.setMaxThreadCount(std::min(global.maxThreadCount(), kMostWorkers));
        return global;
    }();
    return pool;
}

}  // namespace

void runJobs(const std::vector<Job>& jobs) {
    // Even a single job goes to Qt's own pool. On any other thread Qt hands each fill to that pool
    // in slivers, which takes several times as long as the fill.
    QThreadPool& pool = paintingPool();
    const auto shared = static_cast<int>(std::ranges::count(jobs, true, &Job::onAnyThread));
    const int workers = std::min(shared, pool.maxThreadCount());

    std::atomic<std::size_t> next = 0;
    QSemaphore finished;
    for (int i = 0; i < workers; ++i) {
        pool.start([&] {
            for (std::size_t taken = next++; taken < jobs.size(); taken = next++) {
                if (jobs[taken].onAnyThread) jobs[taken].run();
            }
            finished.release();
        });
    }
    for (const Job& job : jobs) {
        if (!job.onAnyThread) job.run();
    }
    finished.acquire(workers);
}

}  // namespace qf
