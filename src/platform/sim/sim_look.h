// The look of the simulated desktop's windows, shared by drawing (where a client area lies) and
// the picture of the screen: frame and bar sizes and the system colours.
#pragma once

#include <algorithm>

#include "dos/pixel_image.h"
#include "platform/sim/sim_window.h"

namespace qv {

inline constexpr int kSizingFrame = 4;  // a captioned window's frame, each side
inline constexpr int kThinBorder = 1;   // a bordered pop-up's border
inline constexpr int kCaptionHeight = 18;
inline constexpr int kMenuBarHeight = 18;

inline constexpr Rgb kDesktopColour = 0x008080;
inline constexpr Rgb kWindowColour = 0xFFFFFF;  // client areas: white, as the windows' brushes
inline constexpr Rgb kFrameColour = 0xC0C0C0;
inline constexpr Rgb kBorderColour = 0x000000;
inline constexpr Rgb kActiveCaptionColour = 0x000080;
inline constexpr Rgb kInactiveCaptionColour = 0xFFFFFF;
inline constexpr Rgb kTextColour = 0x000000;
inline constexpr Rgb kCaptionTextColour = 0xFFFFFF;
inline constexpr Rgb kGrayTextColour = 0x808080;  // a grayed menu-bar entry

// The client area in screen coordinates; a minimized window keeps its normal one.
inline Rect ClientRectOf(const SimWindow& w) {
    const Rect r = w.state == ShowState::Minimized ? w.restoreRect : w.rect;
    if (w.parent != 0) return r;
    const bool thin = w.frame == WindowFrame::Border;
    const int side = thin ? kThinBorder : kSizingFrame;
    const int top = thin ? kThinBorder : kSizingFrame + kCaptionHeight + (w.menu != 0 ? kMenuBarHeight : 0);
    auto clamp = [](int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); };
    const int left = r.left + side, upper = r.top + top;
    return Rect{clamp(left), clamp(upper), clamp(std::max(left, r.right - side)),
                clamp(std::max(upper, r.bottom - side))};
}

}  // namespace qv
