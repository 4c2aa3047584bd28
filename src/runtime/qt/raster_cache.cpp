/*
 * Keeps rasters by key and notes the frame in which each was last found or added. Trimming
 * compares that note with the current frame, then starts the next, so a raster has to be found
 * again in each frame to be exempt. Pointers to entries survive later additions, but not the
 * dropping of their entry.
 */
#include "runtime/qt/raster_cache.h"

#include <algorithm>
#include <span>
#include <vector>

#include "runtime/qt/content.h"

namespace qf {

QRect Raster::solidPart() {
    // The answer is kept, so later changes to the pixels do not alter it.
    if (solidPart_) return *solidPart_;
    const QRect inner = pixels.rect().marginsRemoved(QMargins() + kRasterMargin);
    bool solid = inner.isValid();
    for (int y = inner.top(); solid && y <= inner.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        solid = std::ranges::all_of(std::span(row + inner.left(), inner.width()),
                                    [](QRgb pixel) { return qAlpha(pixel) == 255; });
    }
    return solidPart_.emplace(solid ? inner : QRect());
}

Raster* RasterCache::find(std::uint64_t key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    found->second.lastSeen = frame_;
    return &found->second.raster;
}

Raster& RasterCache::add(std::uint64_t key, QSize size) {
    // If the key is already there, emplace keeps the old raster and the new one is discarded.
    return entries_.emplace(key, Entry{Raster(heap_.allocate(size)), frame_}).first->second.raster;
}

void RasterCache::trim(qsizetype spareBytes) {
    std::vector<std::pair<std::uint64_t, std::uint64_t>> unseen;
    qsizetype bytes = 0;
    for (const auto& [key, entry] : entries_) {
        if (entry.lastSeen == frame_) continue;
        unseen.emplace_back(entry.lastSeen, key);
        bytes += entry.raster.pixels.sizeInBytes();
    }
    // This has to happen before the early return too, or the frame would not end.
    ++frame_;
    if (bytes <= spareBytes) return;
    std::ranges::sort(unseen);
    // Nothing but the byte count stops the loop, so spareBytes must not be negative. With 30, 20
    // and 10 bytes unseen, oldest first, and 35 to spare, dropping the first is enough.
    for (auto oldest = unseen.begin(); bytes > spareBytes; ++oldest) {
        bytes -= entries_.extract(oldest->second).mapped().raster.pixels.sizeInBytes();
    }
}

void RasterCache::shrink() {
    trim(0);
    std::vector<QImage*> rasters;
    for (auto& [key, entry] : entries_) rasters.push_back(&entry.raster.pixels);
    // Pixels may move here, so addresses taken from them earlier no longer hold.
    heap_.compact(std::move(rasters));
}

}  // namespace qf
