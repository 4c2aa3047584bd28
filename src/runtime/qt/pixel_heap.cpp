/*
 * Lends out pieces of one large mapping as the pixels of QImages. A raster takes the first gap
 * that is long enough, and when its last copy goes, Qt calls the cleanup function, which returns
 * the piece and joins it to its neighbours. Compacting uses the same two steps to move rasters
 * towards the front. If the mapping fails there are no gaps, and all rasters come from the
 * ordinary heap.
 */
#include "runtime/qt/pixel_heap.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <sys/mman.h>

#include "runtime/qt/content.h"

namespace qf {
namespace {

constexpr std::size_t kCacheLine = 64;
constexpr std::size_t kHugePage = 2 << 20;
/// Addresses only: a page takes memory once it is touched.
constexpr std::size_t kCapacity = 256 * kHugePage;
// One huge page more than is used, so that an aligned start can be found wherever the mapping
// begins.
constexpr std::size_t kMapped = kCapacity + kHugePage;

std::size_t roundedUp(std::size_t value, std::size_t step) {
    return (value + step - 1) / step * step;
}

}  // namespace

PixelHeap::PixelHeap()
    : mapping_(mmap(nullptr, kMapped, PROT_READ | PROT_WRITE,
                    MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0)) {
    if (mapping_ == MAP_FAILED) return;
    void* aligned = mapping_;
    std::size_t room = kMapped;
    start_ = static_cast<uchar*>(std::align(kHugePage, kCapacity, aligned, room));
    madvise(start_, kCapacity, MADV_HUGEPAGE);
    gaps_[0] = kCapacity;
}

PixelHeap::~PixelHeap() {
    if (start_) munmap(mapping_, kMapped);
}

QImage PixelHeap::allocate(QSize size) {
    const std::size_t length = roundedUp(sizeof(QRgb) * size.width() * size.height(), kCacheLine);
    const auto gap = std::ranges::find_if(gaps_, [&](auto each) { return each.second >= length; });
    // An empty size must not get a loan: its length would be 0 and its gap would share an offset
    // with another piece.
    if (size.isEmpty() || gap == gaps_.end()) return {size, kRasterFormat};

    const auto [offset, room] = *gap;
    gaps_.erase(gap);
    if (room > length) gaps_[offset + length] = room - length;
    const auto endLoan = [](void* record) {
        const std::unique_ptr<Loan> loan(static_cast<Loan*>(record));
        loan->heap->takeBack(loan->offset, loan->length);
    };
    return {start_ + offset, size.width(), size.height(),
            kRasterFormat,   endLoan,      new Loan{this, offset, length}};
}

void PixelHeap::compact(std::vector<QImage*> rasters) {
    // Going by ascending address, each raster moves into room left by those before it.
    std::ranges::sort(rasters, {}, [](const QImage* raster) { return raster->constBits(); });
    for (QImage* raster : rasters) {
        const uchar* pixels = raster->constBits();
        if (!start_ || std::less{}(pixels, start_) || !std::less{}(pixels, start_ + kCapacity)) {
            continue;
        }
        // Freeing leaves the pixels where they are, and the first gap that fits lies no later.
        const QSize size = std::exchange(*raster, {}).size();
        *raster = allocate(size);
        // Old and new places may overlap: 128 bytes at offset 64, after a gap of 64, move to
        // offset 0.
        std::memmove(raster->bits(), pixels, raster->sizeInBytes());
    }
    for (const auto& [offset, length] : gaps_) {
        // Rounds inwards, because the pages given up lose their contents. A gap from 1 MiB to 5
        // MiB frees just the page from 2 to 4 MiB.
        const std::size_t from = roundedUp(offset, kHugePage);
        const std::size_t to = (offset + length) / kHugePage * kHugePage;
        if (from < to) madvise(start_ + from, to - from, MADV_DONTNEED);
    }
}

// Joins the piece with the gap after it, then with the one before. With gaps of 64 at 0 and at
// 192, returning 128 at 64 leaves one gap of 256 at 0.
void PixelHeap::takeBack(std::size_t offset, std::size_t length) {
    if (const auto after = gaps_.extract(offset + length)) length += after.mapped();
    const auto gap = gaps_.emplace(offset, length).first;
    if (gap == gaps_.begin()) return;
    if (auto& [before, itsLength] = *std::prev(gap); before + itsLength == offset) {
        itsLength += length;
        gaps_.erase(gap);
    }
}

}  // namespace qf
