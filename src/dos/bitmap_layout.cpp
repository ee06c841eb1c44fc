// The bitmap reader's headers: the file header, the core or information header and the colour
// table, each field checked before use. All arithmetic on sizes is done in 64 bits, so a field
// near 2^32 cannot wrap into a small, plausible value.
#include "dos/bitmap_layout.h"
#include "dos/bitmap.h"

namespace qv::bitmap {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kLongestInfoHeader = 124;  // the fifth and last version of the header

std::uint16_t U16(std::span<const std::uint8_t> f, std::size_t at) {
    return static_cast<std::uint16_t>(f[at] | (f[at + 1] << 8));
}
std::uint32_t U32(std::span<const std::uint8_t> f, std::size_t at) {
    return static_cast<std::uint32_t>(f[at]) | (static_cast<std::uint32_t>(f[at + 1]) << 8) |
           (static_cast<std::uint32_t>(f[at + 2]) << 16) | (static_cast<std::uint32_t>(f[at + 3]) << 24);
}
std::int32_t I32(std::span<const std::uint8_t> f, std::size_t at) {
    return static_cast<std::int32_t>(U32(f, at));
}

bool KnownInfoHeaderSize(std::uint32_t size) {
    // 40 and the later versions that extend it (52, 56, 108, 124); 64 is another system's form.
    return size == kInfoHeaderSize || size == 52 || size == 56 || size == 108 || size == kLongestInfoHeader;
}

bool ReadCoreHeader(std::span<const std::uint8_t> f, Layout& l) {
    l.width = U16(f, kFileHeaderSize + 4);
    l.height = U16(f, kFileHeaderSize + 6);
    l.bits = U16(f, kFileHeaderSize + 10);
    l.compression = kRgb;
    return U16(f, kFileHeaderSize + 8) == 1;
}

// Also gives the number of colours the header declares (0: as many as the depth allows).
bool ReadInfoHeader(std::span<const std::uint8_t> f, Layout& l, std::uint32_t& colours) {
    const std::size_t h = kFileHeaderSize;
    l.width = I32(f, h + 4);
    const std::int32_t height = I32(f, h + 8);
    if (height == INT32_MIN) return false;
    l.topDown = height < 0;
    l.height = height < 0 ? -height : height;
    l.bits = U16(f, h + 14);
    l.compression = U32(f, h + 16);
    colours = U32(f, h + 32);
    return U16(f, h + 12) == 1;
}

bool DepthAndCompressionAgree(const Layout& l) {
    switch (l.compression) {
        case kRgb:
            return l.bits == 1 || l.bits == 4 || l.bits == 8 || l.bits == 24;
        case kRle8:
            return l.bits == 8 && !l.topDown;
        case kRle4:
            return l.bits == 4 && !l.topDown;
        default:
            return false;
    }
}

bool SizeIsSane(const Layout& l) {
    if (l.width < 1 || l.height < 1 || l.width > kMaxBitmapSide || l.height > kMaxBitmapSide) return false;
    return static_cast<std::uint64_t>(l.width) * static_cast<std::uint64_t>(l.height) <= kMaxBitmapPixels;
}

// The colour table: entries of 3 bytes (core) or 4 bytes (information header), blue first.
bool ReadPalette(std::span<const std::uint8_t> f, std::size_t at, std::size_t entrySize, std::uint32_t count,
                 std::size_t dataBegin, Layout& l) {
    if (static_cast<std::uint64_t>(at) + static_cast<std::uint64_t>(count) * entrySize > dataBegin)
        return false;
    l.palette.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t e = at + i * entrySize;
        l.palette.push_back(MakeRgb(f[e + 2], f[e + 1], f[e]));
    }
    return true;
}

}  // namespace

bool ReadLayout(std::span<const std::uint8_t> file, Layout& l) {
    if (file.size() < kFileHeaderSize + 4 || file[0] != 'B' || file[1] != 'M') return false;
    // Only the bytes the header claims belong to the picture, and it may not claim more than exist.
    const std::uint64_t claimed = U32(file, 2);
    if (claimed > file.size()) return false;
    const std::span<const std::uint8_t> f = file.first(static_cast<std::size_t>(claimed));
    if (f.size() < kFileHeaderSize + 4) return false;
    const std::uint32_t headerSize = U32(f, kFileHeaderSize);
    const bool core = headerSize == kCoreHeaderSize;
    if (!core && !KnownInfoHeaderSize(headerSize)) return false;
    if (kFileHeaderSize + static_cast<std::uint64_t>(headerSize) > f.size()) return false;

    std::uint32_t colours = 0;
    if (core ? !ReadCoreHeader(f, l) : !ReadInfoHeader(f, l, colours)) return false;
    if (!DepthAndCompressionAgree(l) || !SizeIsSane(l)) return false;

    const std::uint64_t dataBegin = U32(f, 10);
    const std::size_t paletteAt = kFileHeaderSize + headerSize;
    if (dataBegin < paletteAt || dataBegin >= f.size()) return false;
    l.dataBegin = static_cast<std::size_t>(dataBegin);
    l.dataEnd = f.size();
    if (!core && l.compression != kRgb) {
        // A run-length picture's data size, when given, must lie inside the file too.
        const std::uint64_t dataSize = U32(f, kFileHeaderSize + 20);
        if (dataBegin + dataSize > f.size()) return false;
        if (dataSize != 0) l.dataEnd = static_cast<std::size_t>(dataBegin + dataSize);
    }
    if (l.bits > 8) return true;  // a table beside 24-bit pixels only suggests colours: not read
    const std::uint32_t full = 1u << l.bits;
    if (colours > full) return false;
    return ReadPalette(f, paletteAt, core ? 3 : 4, colours == 0 ? full : colours, l.dataBegin, l);
}

}  // namespace qv::bitmap

namespace qv {

BitmapResult DecodeBitmap(std::span<const std::uint8_t> file, PixelImage& out) {
    out = PixelImage();
    bitmap::Layout layout;
    if (!bitmap::ReadLayout(file, layout)) return BitmapResult::NotABitmap;
    PixelImage image(layout.width, layout.height, bitmap::PaletteColour(layout, 0));
    const bool decoded = layout.compression == bitmap::kRgb ? bitmap::DecodeUncompressed(file, layout, image)
                                                            : bitmap::DecodeRunLength(file, layout, image);
    if (!decoded) return BitmapResult::NotABitmap;
    out = std::move(image);
    return BitmapResult::Ok;
}

}  // namespace qv
