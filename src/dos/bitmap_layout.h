// What the bitmap reader learns from a file's headers, checked against the file, and the steps
// that turn its pixel data into a picture. Internal to the reader (bitmap*.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "dos/pixel_image.h"

namespace qv::bitmap {

enum Compression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2 };

struct Layout {
    std::int32_t width = 0;   // 1 .. kMaxBitmapSide
    std::int32_t height = 0;  // 1 .. kMaxBitmapSide, whatever way the rows run
    bool topDown = false;     // rows stored top first
    std::uint16_t bits = 0;   // 1, 4, 8 or 24
    std::uint32_t compression = kRgb;
    std::vector<Rgb> palette;   // up to 2^bits entries; empty at 24 bits
    std::size_t dataBegin = 0;  // the pixel data: [dataBegin, dataEnd) lies inside the file
    std::size_t dataEnd = 0;
};

// Reads and checks the headers and the colour table; false for anything that does not fit.
bool ReadLayout(std::span<const std::uint8_t> file, Layout& out);

// The colour of a palette index; an index past the table is black.
inline Rgb PaletteColour(const Layout& l, std::uint32_t index) {
    return index < l.palette.size() ? l.palette[index] : 0;
}

// Fill `image` (already sized width x height) from the pixel data; false when the data is short.
bool DecodeUncompressed(std::span<const std::uint8_t> file, const Layout& l, PixelImage& image);
bool DecodeRunLength(std::span<const std::uint8_t> file, const Layout& l, PixelImage& image);

}  // namespace qv::bitmap
