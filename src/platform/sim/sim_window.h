// One window and one menu of the simulated desktop, as the desktop stores them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dos/pixel_image.h"
#include "platform/desktop.h"

namespace qv {

struct SimWindow {
    Hwnd hwnd = 0;
    TaskId task = 0;
    std::string className;
    std::string text;  // the title; for an edit control its contents
    Rect rect;         // as GetWindowRect reports it now
    Rect restoreRect;  // the normal placement, kept while minimized or maximized
    ShowState state = ShowState::Normal;
    bool visible = false;
    bool restoreToMaximized = false;  // a maximized window that was minimized comes back maximized
    bool flashed = false;             // caption highlight turned over by FlashWindow
    Hwnd parent = 0;
    Hwnd owner = 0;
    std::vector<Hwnd> children;  // topmost first
    std::uint16_t id = 0;
    Hmenu menu = 0;
    Hwnd focusChild = 0;  // where the focus goes when this top-level window is activated
    WindowProc proc;      // empty: the default procedure
    WindowFrame frame = WindowFrame::Caption;
    PixelImage surface;  // what was drawn into the client area; empty: nothing yet (white)
};

struct SimMenuItem {
    std::string text;
    std::uint16_t id = 0;  // 0 for a separator (when it is no pop-up)
    Hmenu popup = 0;
    std::uint16_t state = 0;  // MF_GRAYED, MF_DISABLED
};

struct SimMenu {
    std::vector<SimMenuItem> items;
};

}  // namespace qv
