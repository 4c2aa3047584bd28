#include "game/clips/palette.h"

#include <array>

#include "runtime/display/shape.h"

namespace qf {
namespace {

constexpr int kColumns = 8;

// clang-format off
constexpr std::array<Rgb, kColumns * kColumns> kSwatches{
    // Hair, from black to platinum, then reds, greys and white.
    0x2b2030, 0x3f2a22, 0x5a3825, 0x7d4b2a, 0xb5653a, 0xd49a55, 0xf2c75c, 0xfae8b0,
    0x000000, 0x6b1f24, 0xa3361f, 0xe0682c, 0x5c5a6b, 0x9a98a8, 0xd8d6e0, 0xffffff,
    // Eyes.
    0x4a2f1b, 0x8a5a2b, 0xa8873a, 0x6f8238, 0x3f8f63, 0x5f8f9c, 0x3fa7c9, 0x4a6fb0,
    // The rainbow, from deep to pale.
    0xa51d36, 0xc2560f, 0xc79a00, 0x24803a, 0x0b7f80, 0x1e3f9e, 0x56279c, 0xa3207c,
    0xe5303d, 0xff7f1f, 0xffcc1a, 0x3cb84a, 0x14b5b0, 0x2f6fe8, 0x8445dd, 0xe8379f,
    0xff6666, 0xffa347, 0xffe14d, 0x7cd65a, 0x4fd8cd, 0x5b9dff, 0xa578f2, 0xff7ab8,
    0xff9c9c, 0xffc285, 0xffee8c, 0xaeea92, 0x94ebe0, 0x97c4ff, 0xc6a8fa, 0xffa9d2,
    0xffd0cd, 0xffe0bd, 0xfff8c4, 0xd9f7c8, 0xccf7f0, 0xcfe3ff, 0xe4d6ff, 0xffd6ea,
};
// clang-format on

/// Edges lie on whole units, so that no pixel is a blend of two swatches.
double edge(int index) {
    const int whole = index * colorSize / kColumns;
    return whole;
}

}  // namespace

Palette::Palette() {
    for (int i = 0; i < std::ssize(kSwatches); ++i) {
        const int column = i % kColumns;
        const int row = i / kColumns;
        const Rect swatch{edge(column), edge(row), edge(column + 1) - edge(column),
                          edge(row + 1) - edge(row)};
        add<Fill>("", swatch, kSwatches[i], 1);
    }
}

}  // namespace qf
