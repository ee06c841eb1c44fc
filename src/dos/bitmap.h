// The reader of .BMP files: the 14-byte file header, then a 12-byte core header or a 40-byte (or
// longer) information header, a colour table, and the pixels at 1, 4, 8 or 24 bits each,
// uncompressed or (at 8 and 4 bits) run-length encoded, bottom-up or (uncompressed) top-down.
//
// The file is trusted in nothing: every size and offset in the headers is checked against the
// bytes actually there before anything is read, and a picture larger than the limits below is
// refused, so no input can make the reader read outside the buffer or allocate without bound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "dos/pixel_image.h"

namespace qv {

// The longest side and the most pixels of a picture the reader decodes (16M pixels: 64 MiB).
inline constexpr std::int32_t kMaxBitmapSide = 32767;
inline constexpr std::uint64_t kMaxBitmapPixels = 16ull * 1024 * 1024;
// The largest file a caller should hand the reader (a 24-bit picture of kMaxBitmapPixels fits).
inline constexpr std::uint64_t kMaxBitmapFileBytes = 64ull * 1024 * 1024;

enum class BitmapResult : std::uint8_t {
    Ok,
    NotABitmap,  // no "BM" signature, a header that does not fit the file, a form not read
};

// Decodes the whole file held in `file`; on Ok, `out` holds the picture, otherwise it is emptied.
BitmapResult DecodeBitmap(std::span<const std::uint8_t> file, PixelImage& out);

}  // namespace qv
