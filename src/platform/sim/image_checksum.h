// The checksum the transcript gives for a picture: CRC-32 of its pixels as red, green and blue
// bytes, rows top first, so a test can tell two pictures apart without storing either.
#pragma once

#include <cstdint>

#include "dos/pixel_image.h"

namespace qv {

std::uint32_t ImageChecksum(const PixelImage& image);

}  // namespace qv
