// Fuzz target: arbitrary bytes as a .BMP file. A picture that decodes must have the size its
// pixels say, within the reader's limits; anything else must be refused, never read out of bounds.
#include <cstddef>
#include <cstdint>
#include <span>

#include "dos/bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qv::PixelImage image;
    const qv::BitmapResult r = qv::DecodeBitmap(std::span(data, size), image);
    if (r == qv::BitmapResult::Ok) {
        const auto pixels =
            static_cast<std::uint64_t>(image.width) * static_cast<std::uint64_t>(image.height);
        if (image.width < 1 || image.height < 1 || pixels > qv::kMaxBitmapPixels ||
            image.pixels.size() != pixels)
            __builtin_trap();
    } else if (!image.pixels.empty()) {
        __builtin_trap();
    }
    return 0;
}
