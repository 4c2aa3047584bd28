#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include <QImage>

#include "runtime/core/tracked.h"
#include "runtime/qt/pixel_heap.h"

namespace qf {

class Raster {
public:
    explicit Raster(QImage blank) : pixels(std::move(blank)) {}

    /// All but the margin if that is opaque throughout, as in a backdrop; otherwise nothing. It
    /// may be asked for once the pixels are painted.
    QRect solidPart();

    QImage pixels;

private:
    std::optional<QRect> solidPart_;
};

/// Rasters by fingerprint. Those in sight always stay; of the rest, the most recently seen.
class RasterCache : public Tracked {
public:
    static constexpr std::string_view kComponentName = "RasterCache";

    /// Marks the raster as in sight. Null when the cache lacks it.
    Raster* find(std::uint64_t key);
    /// A new raster, for the caller to paint.
    Raster& add(std::uint64_t key, QSize size);

    /// Ends a frame: of the rasters that it did not find or add, drops the oldest until the others
    /// take at most `spareBytes`.
    void trim(qsizetype spareBytes);
    /// Ends a frame, drops every other raster and gives their memory back to the system.
    void shrink();

private:
    struct Entry {
        Raster raster;
        std::uint64_t lastSeen;
    };

    PixelHeap heap_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace qf
