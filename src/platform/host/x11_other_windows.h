// Other programs' windows on the X11 desktop: read from the X server's window table and changed
// through the window manager (EWMH requests), each change waited for until it reads back or the
// bound passes, when the manager refused it (Refused()). The desktop window is answered here too.
// Their handles come from the desktop's one handle table.
#pragma once

#include <chrono>
#include <functional>
#include <map>

#include "platform/accessibility/accessibility.h"
#include "platform/host/x11_connection.h"
#include "platform/host/x11_handle_table.h"
#include "platform/host/x11_window_kind.h"

namespace qv {

class X11OtherWindows final : public X11WindowKind {
  public:
    // How long a change asked of the window manager may take to read back; a change it has not
    // made by then was refused.
    static constexpr int kSettleMs = 1000;
    // After the manager's first answer to a move that is not the place asked for (its own
    // adjustment), how long it may go on changing the window before the answer stands.
    static constexpr int kAnswerQuietMs = 30;
    // The first task number of another program; the ones below are this program's.
    static constexpr TaskId kFirstTask = 2;

    // handleOfX: the handle of any X window, own or other (an owner may be either);
    // accessibility reaches the windows' menus.
    X11OtherWindows(X11Connection& x, X11HandleTable& handles, Accessibility& accessibility,
                    std::function<Hwnd(XWindowId)> handleOfX);

    // The last change asked of the window manager was not made.
    bool Refused() const { return refused_; }
    // The last change refused was the activation of h.
    bool ActivationRefused(Hwnd h) const { return refused_ && refusedActivation_ == h; }
    void MarkRefused() { refused_ = true; }
    void ClearRefused() { refused_ = false; }
    // What another program's window can be asked through the window manager (closing,
    // minimizing, maximizing, restoring); false for anything else, which nothing reaches.
    bool ActOn(XWindowId w, std::uint16_t msg, std::uint16_t wParam);

    // --- X11WindowKind ---
    bool Exists(Hwnd h) const override;
    std::optional<Hwnd> Related(Hwnd h, std::uint16_t relation) const override;
    Hwnd Parent(Hwnd h) const override { return Related(h, GW_OWNER).value_or(0); }
    bool Text(Hwnd h, std::string& ansi) const override;
    bool SetText(Hwnd h, std::string_view ansi) override;
    std::string ClassName(Hwnd h) const override;
    std::uint16_t ControlId(Hwnd) const override { return 0; }
    bool GetRect(Hwnd h, Rect& out) const override;
    bool Move(Hwnd h, const Rect& to) override;
    void Show(Hwnd h, std::uint16_t showCommand) override;
    bool Visible(Hwnd h) const override;
    bool Iconic(Hwnd h) const override;
    bool Zoomed(Hwnd h) const override;
    void Activate(Hwnd h) override;
    bool Flash(Hwnd h, bool invert, bool wasActive) override;
    bool Post(Hwnd h, std::uint16_t msg, std::uint16_t wParam, std::uint32_t) override {
        return ActOn(handles_.XWindowOf(h), msg, wParam);
    }
    std::uint32_t Send(Hwnd h, std::uint16_t msg, std::uint16_t wParam, std::uint32_t lParam) override;
    // Other programs' windows are theirs to destroy; CLOSE asks them politely.
    bool Destroy(Hwnd) override { return false; }
    TaskId Task(Hwnd h) const override;
    std::uint32_t ProcessId(Hwnd h) const override { return x_.Pid(handles_.XWindowOf(h)); }

  private:
    // Each false when the window manager did not carry the change out (or the window went)
    // (x11_other_windows_show.cpp).
    bool ShowOther(XWindowId w, std::uint16_t showCommand);
    bool Unhide(XWindowId w);
    bool AwaitState(XWindowId w, bool maximized, bool iconic);
    // Waits until the window has had no change for kAnswerQuietMs (at most kSettleMs).
    void AwaitQuiet(XWindowId w);
    bool Place(XWindowId w, const Rect& outer);
    bool ActivateOther(XWindowId w);

    X11Connection& x_;
    X11HandleTable& handles_;
    Accessibility& accessibility_;
    std::function<Hwnd(XWindowId)> handleOfX_;
    bool refused_ = false;        // the last change asked of the window manager was not made
    Hwnd refusedActivation_ = 0;  // the window whose activation that was
    mutable std::map<std::uint32_t, TaskId> tasks_;  // process id -> task
};

}  // namespace qv
