/*
 * Counts each entry down once a tick and starts a request when its wait runs out. A picture that
 * arrives ends its entry and goes to the callback together with the progress made; a failure
 * changes nothing, as the countdown already leads to the next try.
 */
#include "sdk/cache/download_queue.h"

#include <algorithm>

#include "runtime/time/scheduler.h"

namespace qf {

DownloadQueue::DownloadQueue(int gap, int mostTries) : gap_(gap), mostTries_(mostTries) {
    addTick({this, &DownloadQueue::ef});
}

void DownloadQueue::add(const std::string& name, std::string url, int delay, Arrived arrived) {
    remove(name);
    entries_.push_back({name, std::move(url), std::move(arrived), {0, delay}});
}

void DownloadQueue::remove(const std::string& name) {
    const auto found = std::ranges::find(entries_, name, &Entry::name);
    if (found == entries_.end()) return;
    http().cancel(found->request);
    entries_.erase(found);
}

bool DownloadQueue::contains(const std::string& name) const {
    return std::ranges::find(entries_, name, &Entry::name) != entries_.end();
}

void DownloadQueue::ef() {
    // Walking from the back lets an entry be erased without disturbing those still to be visited.
    for (auto entry = entries_.end(); entry != entries_.begin();) {
        --entry;
        if (--entry->progress.untilNextTry > 0) continue;
        if (entry->progress.tries < mostTries_) {
            startLoadPic(*entry);
        } else {
            // The last try is left running: its picture is welcome however late.
            entry = entries_.erase(entry);
        }
    }
}

void DownloadQueue::startLoadPic(Entry& entry) {
    // With a gap of 30, two tries at most and no delay, the tries start on ticks 1 and 31, and the
    // entry is dropped on tick 91.
    entry.progress.untilNextTry = ++entry.progress.tries * gap_;
    // The name is copied, since the entry may have moved or gone by the time the picture comes.
    const auto done = [this, name = entry.name,
                       arrived = entry.arrived](const std::optional<Image>& picture) {
        if (!picture) return;
        const auto queued = std::ranges::find(entries_, name, &Entry::name);
        // An entry already dropped had used up its tries, so that count is reported for it.
        const Progress progress =
            queued == entries_.end() ? Progress{mostTries_, 0} : queued->progress;
        // Removed before the callback runs, so that the callback can queue the same name again.
        remove(name);
        arrived(*picture, progress);
    };
    http().cancel(entry.request);
    entry.request = http().getImage(entry.url, {this, done});
}

}  // namespace qf
