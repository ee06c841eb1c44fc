// PNG encoding of pictures (through libpng), for pictures of the simulated screen.
#pragma once

#include <string>

#include "dos/pixel_image.h"

namespace qv {

// The picture as the bytes of a PNG file (8-bit RGB); false, with the reason, when it cannot.
bool EncodePng(const PixelImage& image, std::string& bytes, std::string& error);

}  // namespace qv
