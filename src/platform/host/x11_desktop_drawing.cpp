// X11Desktop: drawing into the program's own top-level windows (PAINTWINDOW, WRITETEXT,
// DISPLAYBITMAP), through the image each one's widget keeps, as on the Wayland desktop
// (own_surface_drawing.h). A hidden window gets its widget to be drawn into, and shows what was
// drawn when it is shown. Other programs' windows, the desktop window and child windows have no
// surface of ours: drawing there reports that the window has none, and nothing is drawn.
#include "platform/host/own_surface_drawing.h"
#include "platform/host/x11_desktop.h"

namespace qv {

DrawResult X11Desktop::FillClient(Hwnd hwnd, Rgb colour) {
    return FillOwnSurface(own_.SurfaceOf(hwnd), colour);
}

DrawResult X11Desktop::DrawText(Hwnd hwnd, int x, int y, std::string_view text) {
    return DrawTextOnOwnSurface(own_.SurfaceOf(hwnd), x, y, text);
}

DrawResult X11Desktop::DrawImage(Hwnd hwnd, int x, int y, const PixelImage& image) {
    return DrawImageOnOwnSurface(own_.SurfaceOf(hwnd), x, y, image);
}

}  // namespace qv
