#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include <QImage>

#include "runtime/core/tracked.h"

namespace qf {

/// Rasters by fingerprint. Those in sight always stay; of the rest, the most recently seen.
class RasterCache : public Tracked {
public:
    static constexpr std::string_view kComponentName = "RasterCache";

    QImage get(std::uint64_t key, const std::function<QImage()>& render);
    /// Marks a raster as in sight without needing its pixels.
    void keep(std::uint64_t key);

    /// Ends a frame: of the rasters that it did not ask for or keep, drops the oldest until the
    /// others take at most `spareBytes`.
    void trim(qsizetype spareBytes);

private:
    struct Entry {
        QImage raster;
        std::uint64_t lastSeen;
    };

    std::unordered_map<std::uint64_t, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace qf
