// PixelImage: a rectangle of 24-bit colours, rows top first, the one picture type shared by the
// bitmap reader, the drawing services and screenshots. A pixel is 0x00RRGGBB.
#pragma once

#include <cstdint>
#include <vector>

namespace qv {

using Rgb = std::uint32_t;  // 0x00RRGGBB

// The most pixels a window's surface or a picture of the screen may have (64 MiB).
inline constexpr long long kMaxSurfacePixels = 16ll * 1024 * 1024;

constexpr Rgb MakeRgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return (static_cast<Rgb>(r) << 16) | (static_cast<Rgb>(g) << 8) | b;
}
constexpr std::uint8_t RedOf(Rgb c) {
    return static_cast<std::uint8_t>(c >> 16);
}
constexpr std::uint8_t GreenOf(Rgb c) {
    return static_cast<std::uint8_t>(c >> 8);
}
constexpr std::uint8_t BlueOf(Rgb c) {
    return static_cast<std::uint8_t>(c);
}

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;  // width * height, row by row from the top

    PixelImage() = default;
    PixelImage(int w, int h, Rgb fill)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Rgb At(int x, int y) const { return pixels[Index(x, y)]; }
    void Set(int x, int y, Rgb c) { pixels[Index(x, y)] = c; }

  private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
};

}  // namespace qv
