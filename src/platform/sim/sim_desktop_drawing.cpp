// SimDesktop: drawing. Every window has a pixel surface the size of its client area, white until
// something is drawn; the desktop window's surface is the screen's background. A surface whose
// window changed size is repainted white at the new size, as a window's background is when it
// is resized. Each drawing operation is one transcript line, in client coordinates.
#include <algorithm>

#include <zlib.h>

#include "platform/sim/image_checksum.h"
#include "platform/sim/sim_canvas.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_font.h"
#include "platform/sim/sim_look.h"

namespace qv {

namespace {

Rect ClientArea(int x, int y, int width, int height) {
    auto clamp = [](int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); };
    return Rect{clamp(x), clamp(y), clamp(x + width), clamp(y + height)};
}

bool FitsInMemory(int width, int height) {
    return static_cast<long long>(width) * static_cast<long long>(height) <= kMaxSurfacePixels;
}

// Makes surface width x height (background colour) unless it is that size already.
DrawResult Fit(PixelImage& surface, int width, int height, Rgb background) {
    if (surface.width == width && surface.height == height && !surface.pixels.empty())
        return DrawResult::Drawn;
    if (!FitsInMemory(width, height)) return DrawResult::NoMemory;
    surface = PixelImage(width, height, background);
    return DrawResult::Drawn;
}

}  // namespace

std::uint32_t ImageChecksum(const PixelImage& image) {
    // CRC-32 of the pixels as red, green, blue bytes, rows top first.
    uLong crc = crc32(0L, Z_NULL, 0);
    for (Rgb c : image.pixels) {
        const Bytef rgb[3] = {RedOf(c), GreenOf(c), BlueOf(c)};
        crc = crc32(crc, rgb, 3);
    }
    return static_cast<std::uint32_t>(crc);
}

SimDesktop::SurfaceSlot SimDesktop::SlotOf(Hwnd hwnd) const {
    if (hwnd == kDesktopWindow) return {&desktopSurface_, screenWidth_, screenHeight_, kDesktopColour};
    const SimWindow* w = Find(hwnd);
    if (w == nullptr) return {};
    const Rect client = ClientRectOf(*w);
    return {&w->surface, client.Width(), client.Height(), kWindowColour};
}

DrawResult SimDesktop::SurfaceOf(Hwnd hwnd, PixelImage*& surface) {
    surface = nullptr;
    const SurfaceSlot slot = SlotOf(hwnd);
    if (slot.surface == nullptr) return DrawResult::NoWindow;
    // The slot is this desktop's own (non-const) state, reached through the const lookup.
    auto* target = const_cast<PixelImage*>(slot.surface);
    const DrawResult fitted = Fit(*target, slot.width, slot.height, slot.background);
    if (fitted == DrawResult::Drawn) surface = target;
    return fitted;
}

const PixelImage* SimDesktop::DrawnSurfaceOf(Hwnd hwnd) const {
    const SurfaceSlot slot = SlotOf(hwnd);
    const PixelImage* s = slot.surface;
    const bool current =
        s != nullptr && s->width == slot.width && s->height == slot.height && !s->pixels.empty();
    return current ? s : nullptr;
}

DrawResult SimDesktop::FillClient(Hwnd hwnd, Rgb colour) {
    PixelImage* surface = nullptr;
    if (DrawResult r = SurfaceOf(hwnd, surface); r != DrawResult::Drawn) return r;
    std::fill(surface->pixels.begin(), surface->pixels.end(), colour);
    Record(Line("paint")
               .Handle("hwnd", hwnd)
               .Rectangle("rect", ClientArea(0, 0, surface->width, surface->height))
               .Hex("color", colour, 6));
    LoseCoveredDrawingOf(hwnd, *surface);  // only what can be seen was drawn
    return DrawResult::Drawn;
}

DrawResult SimDesktop::DrawText(Hwnd hwnd, int x, int y, std::string_view text) {
    PixelImage* surface = nullptr;
    if (DrawResult r = SurfaceOf(hwnd, surface); r != DrawResult::Drawn) return r;
    Canvas(*surface).Text(x, y, text, kTextColour, kWindowColour);
    const int height = text.empty() ? 0 : kFontCellHeight;
    Record(Line("text")
               .Handle("hwnd", hwnd)
               .Rectangle("rect", ClientArea(x, y, TextWidth(text), height))
               .Quoted("text", text));
    LoseCoveredDrawingOf(hwnd, *surface);
    return DrawResult::Drawn;
}

DrawResult SimDesktop::DrawImage(Hwnd hwnd, int x, int y, const PixelImage& image) {
    PixelImage* surface = nullptr;
    if (DrawResult r = SurfaceOf(hwnd, surface); r != DrawResult::Drawn) return r;
    Canvas(*surface).Blit(image, x, y);
    Record(Line("bitmap")
               .Handle("hwnd", hwnd)
               .Rectangle("rect", ClientArea(x, y, image.width, image.height))
               .Hex("checksum", ImageChecksum(image), 8));
    LoseCoveredDrawingOf(hwnd, *surface);
    return DrawResult::Drawn;
}

}  // namespace qv
