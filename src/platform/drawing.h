// Drawing: painting into windows' client areas, the services behind PAINTWINDOW, WRITETEXT and
// DISPLAYBITMAP. Coordinates are client pixels (0,0 at the client area's upper left corner);
// everything is clipped to the client area. A desktop that cannot draw gives no Drawing.
#pragma once

#include <cstdint>
#include <string_view>

#include "dos/pixel_image.h"
#include "platform/window_types.h"

namespace qv {

enum class DrawResult : std::uint8_t {
    Drawn,
    NoWindow,  // the window has no display context (it is not a window): nothing drawn
    NoMemory,  // the window's surface cannot be held: nothing drawn
};

class Drawing {
  public:
    virtual ~Drawing() = default;

    virtual DrawResult FillClient(Hwnd hwnd, Rgb colour) = 0;
    // One line of text in the system font, black on an opaque white background.
    virtual DrawResult DrawText(Hwnd hwnd, int x, int y, std::string_view text) = 0;
    virtual DrawResult DrawImage(Hwnd hwnd, int x, int y, const PixelImage& image) = 0;
};

}  // namespace qv
