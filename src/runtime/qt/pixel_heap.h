#pragma once

#include <map>
#include <vector>

#include <QImage>

namespace qf {

/// Memory for rasters. Touching a fresh page costs more than painting on it, so this heap asks the
/// system for huge pages. It serves one thread and has to outlive its rasters.
class PixelHeap {
public:
    PixelHeap();
    PixelHeap(const PixelHeap&) = delete;
    PixelHeap& operator=(const PixelHeap&) = delete;
    ~PixelHeap();

    /// A raster with any pixels in it. It comes from the ordinary heap when this one is full.
    QImage allocate(QSize size);
    /// Moves these rasters, which nobody may share, to the front of the heap, and gives the system
    /// back the pages that are then free.
    void compact(std::vector<QImage*> rasters);

private:
    struct Loan {
        PixelHeap* heap;
        std::size_t offset;
        std::size_t length;
    };

    void takeBack(std::size_t offset, std::size_t length);

    void* mapping_;
    uchar* start_ = nullptr;
    /// Lengths by offset. No two gaps touch.
    std::map<std::size_t, std::size_t> gaps_;
};

}  // namespace qf
