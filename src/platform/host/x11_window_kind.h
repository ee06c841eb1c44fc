// One kind of window behind the X11 desktop's one handle table: the program's own windows
// (x11_own_windows.h) or other programs' (x11_other_windows.h). X11Desktop sends each call about
// a window to the kind the handle table names for its handle (X11Desktop::KindOf), and each kind
// answers for its own handles only, with the values the Desktop call gives for a window that is
// not there when the handle names none of its windows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/desktop.h"

namespace qv {

class X11WindowKind {
  public:
    virtual ~X11WindowKind() = default;

    virtual bool Exists(Hwnd h) const = 0;
    // GW_OWNER, GW_CHILD and a child window's siblings; nullopt for the order of the top-level
    // windows, which the desktop keeps for both kinds.
    virtual std::optional<Hwnd> Related(Hwnd h, std::uint16_t relation) const = 0;
    virtual Hwnd Parent(Hwnd h) const = 0;
    // The title in ANSI; false when there is none to read.
    virtual bool Text(Hwnd h, std::string& ansi) const = 0;
    virtual bool SetText(Hwnd h, std::string_view ansi) = 0;
    virtual std::string ClassName(Hwnd h) const = 0;  // ANSI
    virtual std::uint16_t ControlId(Hwnd h) const = 0;
    virtual bool GetRect(Hwnd h, Rect& out) const = 0;
    virtual bool Move(Hwnd h, const Rect& to) = 0;
    virtual void Show(Hwnd h, std::uint16_t showCommand) = 0;
    virtual bool Visible(Hwnd h) const = 0;
    virtual bool Iconic(Hwnd h) const = 0;
    virtual bool Zoomed(Hwnd h) const = 0;
    virtual void Activate(Hwnd h) = 0;
    // wasActive: the window was the active one as the call came; FlashWindow's answer.
    virtual bool Flash(Hwnd h, bool invert, bool wasActive) = 0;
    virtual bool Post(Hwnd h, std::uint16_t msg, std::uint16_t wParam, std::uint32_t lParam) = 0;
    virtual std::uint32_t Send(Hwnd h, std::uint16_t msg, std::uint16_t wParam, std::uint32_t lParam) = 0;
    virtual bool Destroy(Hwnd h) = 0;
    virtual TaskId Task(Hwnd h) const = 0;
    virtual std::uint32_t ProcessId(Hwnd h) const = 0;
};

}  // namespace qv
