// A window of the program itself on the X11 desktop: its state is kept here, and a top-level
// one is shown as a Qt widget that follows it, made the first time it is shown (a hidden main
// window needs no Qt). Children (the edit control) have no widget.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QWidget>

#include "platform/desktop.h"

namespace qv {

struct X11OwnWindow {
    std::string className;
    std::string text;  // ANSI
    Rect rect;
    Hwnd parent = 0;
    Hwnd owner = 0;
    std::uint16_t id = 0;
    bool visible = false;
    ShowState state = ShowState::Normal;
    WindowProc proc;
    std::vector<Hwnd> children;
    bool bordered = false;            // framed as a window with a border (WindowFrame::Border)
    std::unique_ptr<QWidget> widget;  // top-level windows, from their first showing only
    bool adopted = false;             // the widget belongs to whoever made it

    X11OwnWindow() = default;
    X11OwnWindow(const X11OwnWindow&) = delete;
    X11OwnWindow& operator=(const X11OwnWindow&) = delete;
    ~X11OwnWindow() {
        if (adopted) (void)widget.release();
    }
};

}  // namespace qv
