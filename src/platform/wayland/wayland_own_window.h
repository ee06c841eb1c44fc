// A window of the program itself on the Wayland desktop: its state is kept here;
// a top-level window is shown as a Qt widget that follows it. Children have no widget.
#pragma once

#include <QTimer>  // the desktop's time limit
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "platform/wayland/wayland_desktop.h"

namespace qv {

struct WaylandDesktop::OwnWindow {
    std::string className;
    std::string text;  // ANSI
    Rect rect;
    Hwnd parent = 0;
    Hwnd owner = 0;
    std::uint16_t id = 0;
    bool visible = false;
    bool bordered = false;  // a script's pop-up: no title bar, a one-pixel border of its own
    WindowProc proc;
    std::vector<Hwnd> children;
    std::unique_ptr<QWidget> widget;  // top-level windows only
};

}  // namespace qv
