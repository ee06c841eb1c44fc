// The bitmap reader's uncompressed pixels: rows padded to 32 bits, bottom row first unless the
// picture is top-down. The data must hold every row; the last row's padding may be missing.
#include "dos/bitmap_layout.h"

namespace qv::bitmap {

namespace {

Rgb PixelOf(std::span<const std::uint8_t> row, const Layout& l, int x) {
    const std::size_t ux = static_cast<std::size_t>(x);
    switch (l.bits) {
        case 1:
            return PaletteColour(l, (row[ux / 8] >> (7 - ux % 8)) & 1u);
        case 4:
            return PaletteColour(l, (row[ux / 2] >> (ux % 2 == 0 ? 4 : 0)) & 0xFu);
        case 8:
            return PaletteColour(l, row[ux]);
        default:
            return MakeRgb(row[ux * 3 + 2], row[ux * 3 + 1], row[ux * 3]);
    }
}

}  // namespace

bool DecodeUncompressed(std::span<const std::uint8_t> file, const Layout& l, PixelImage& image) {
    const std::uint64_t rowBits = static_cast<std::uint64_t>(l.width) * l.bits;
    const std::uint64_t rowBytes = (rowBits + 7) / 8;
    const std::uint64_t stride = (rowBits + 31) / 32 * 4;
    const std::uint64_t needed = stride * static_cast<std::uint64_t>(l.height - 1) + rowBytes;
    if (needed > l.dataEnd - l.dataBegin) return false;
    for (int stored = 0; stored < l.height; ++stored) {
        const auto at = static_cast<std::size_t>(l.dataBegin + stride * static_cast<std::uint64_t>(stored));
        const std::span<const std::uint8_t> row = file.subspan(at, static_cast<std::size_t>(rowBytes));
        const int y = l.topDown ? stored : l.height - 1 - stored;
        for (int x = 0; x < l.width; ++x) image.Set(x, y, PixelOf(row, l, x));
    }
    return true;
}

}  // namespace qv::bitmap
