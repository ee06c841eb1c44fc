// SimDesktop: drawing is kept only where it can be seen. The windows the scripts draw into repaint
// nothing but their background, so what was drawn is lost where a window is covered, moved off the
// screen, hidden or minimized, and a later uncovering shows the background there. Erasing at the
// moment a part is lost is the same to the eye as erasing when it is uncovered.
#include <algorithm>

#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_look.h"

namespace qv {

namespace {

// Fills the part of [left, right) x [top, bottom) that lies inside the surface.
void Erase(PixelImage& surface, int left, int top, int right, int bottom, Rgb background) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, surface.width);
    bottom = std::min(bottom, surface.height);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) surface.Set(x, y, background);
}

}  // namespace

void SimDesktop::LoseCoveredDrawing() {
    for (auto& [h, w] : tree_.windows)
        if (!w.surface.pixels.empty()) LoseCoveredDrawingOf(h, w);
    if (!desktopSurface_.pixels.empty())
        LoseCoveredDrawing(desktopSurface_, Rect{0, 0, 0, 0}, 0, kDesktopColour);
}

// A drawing changes one surface only: the others lost what they lost when the windows last
// moved, so only this one is looked at again (which keeps a run of drawings linear).
void SimDesktop::LoseCoveredDrawingOf(Hwnd hwnd, const PixelImage& drawn) {
    if (&drawn == &desktopSurface_)
        return LoseCoveredDrawing(desktopSurface_, Rect{0, 0, 0, 0}, 0, kDesktopColour);
    if (SimWindow* w = Find(hwnd); w != nullptr && &w->surface == &drawn) LoseCoveredDrawingOf(hwnd, *w);
}

void SimDesktop::LoseCoveredDrawingOf(Hwnd h, SimWindow& w) {
    const Rect client = ClientRectOf(w);
    const Hwnd top = TopLevelOf(h);
    const bool sizeKept = w.surface.width == client.Width() && w.surface.height == client.Height();
    if (!sizeKept || !IsWindowVisible(h) || IsIconic(top)) {
        w.surface = PixelImage();  // nothing of it is seen: all background
        return;
    }
    LoseCoveredDrawing(w.surface, client, top, kWindowColour);
}

void SimDesktop::LoseCoveredDrawing(PixelImage& surface, const Rect& client, Hwnd topLevel, Rgb background) {
    // Surface coordinates are screen coordinates less the client area's corner.
    const int dx = client.left, dy = client.top;
    const int w = surface.width, h = surface.height;
    Erase(surface, 0, 0, w, -dy, background);
    Erase(surface, 0, screenHeight_ - dy, w, h, background);
    Erase(surface, 0, 0, -dx, h, background);
    Erase(surface, screenWidth_ - dx, 0, w, h, background);
    // Every shown top-level window above the window's own covers it (all of them cover the desktop).
    for (Hwnd above : tree_.zOrder) {
        if (above == topLevel) break;
        const SimWindow& a = *Find(above);
        if (a.visible)
            Erase(surface, a.rect.left - dx, a.rect.top - dy, a.rect.right - dx, a.rect.bottom - dy,
                  background);
    }
}

}  // namespace qv
