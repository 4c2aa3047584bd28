#include "runtime/qt/raster_cache.h"

#include <algorithm>
#include <vector>

namespace qf {

QImage RasterCache::get(std::uint64_t key, const std::function<QImage()>& render) {
    if (!entries_.contains(key)) entries_.emplace(key, Entry{render(), frame_});
    keep(key);
    return entries_.at(key).raster;
}

void RasterCache::keep(std::uint64_t key) {
    if (const auto found = entries_.find(key); found != entries_.end()) {
        found->second.lastSeen = frame_;
    }
}

void RasterCache::trim(qsizetype spareBytes) {
    std::vector<std::pair<std::uint64_t, std::uint64_t>> unseen;
    qsizetype bytes = 0;
    for (const auto& [key, entry] : entries_) {
        if (entry.lastSeen == frame_) continue;
        unseen.emplace_back(entry.lastSeen, key);
        bytes += entry.raster.sizeInBytes();
    }
    ++frame_;
    if (bytes <= spareBytes) return;
    std::ranges::sort(unseen);
    for (auto oldest = unseen.begin(); bytes > spareBytes; ++oldest) {
        bytes -= entries_.extract(oldest->second).mapped().raster.sizeInBytes();
    }
}

}  // namespace qf
