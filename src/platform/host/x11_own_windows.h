// The program's own windows on the X11 desktop (the main window and its edit control, boxes'
// owners, script windows): kept in process (x11_own_window.h), a top-level one shown as a Qt
// widget made the first time it is shown. Their handles come from the desktop's one handle
// table; the messages posted to them wait in the desktop's queue, and the timers are the
// desktop's: both go with the window they belong to.
#pragma once

#include <vector>

#include "platform/host/own_message_queue.h"
#include "platform/host/own_window_map.h"
#include "platform/host/x11_connection.h"
#include "platform/host/x11_handle_table.h"
#include "platform/host/x11_window_kind.h"

class QWidget;

namespace qv {

class QtTimers;
struct X11OwnWindow;

class X11OwnWindows final : public X11WindowKind {
  public:
    static constexpr TaskId kProgramTask = 1;

    // desktop answers a window without a procedure of its own (DefaultWindowProc) and gives the
    // time of a posted message.
    X11OwnWindows(Desktop& desktop, X11HandleTable& handles, QtTimers& timers, OwnMessageQueue& queue);
    ~X11OwnWindows() override;
    X11OwnWindows(const X11OwnWindows&) = delete;
    X11OwnWindows& operator=(const X11OwnWindows&) = delete;

    X11OwnWindow* Find(Hwnd h) { return windows_.Find(h); }
    const X11OwnWindow* Find(Hwnd h) const { return windows_.Find(h); }
    // The Qt widget of a top-level window; nullptr for any other handle.
    QWidget* WidgetOf(Hwnd h) const;
    // The widget to draw into: a top-level window's, made now if it has none yet (a hidden
    // window is drawn into too, and shows it when shown); nullptr for any other handle.
    QWidget* SurfaceOf(Hwnd h);
    // The top-level window whose widget is the X window w; 0 for none.
    Hwnd HandleOfX(XWindowId w) const;
    // The top-level windows, the newest first.
    const std::vector<Hwnd>& TopLevels() const { return windows_.TopLevels(); }

    Hwnd Create(const WindowParams& params);
    Hwnd Adopt(QWidget& widget, std::string_view className);
    // The widgets of windows still shown since Show left them for the loop's turn.
    void MakePendingWidgets();
    std::uint32_t CallProc(Hwnd h, std::uint16_t msg, std::uint16_t wParam, std::uint32_t lParam);
    void Clear();

    // The focus among own windows: h takes it when it is one; the top-level window to activate
    // for it (h itself when it is none of them).
    Hwnd TakeFocus(Hwnd h);
    Hwnd Focus() const { return focus_; }

    // --- X11WindowKind ---
    bool Exists(Hwnd h) const override { return Find(h) != nullptr; }
    std::optional<Hwnd> Related(Hwnd h, std::uint16_t relation) const override;
    Hwnd Parent(Hwnd h) const override;
    bool Text(Hwnd h, std::string& ansi) const override;
    bool SetText(Hwnd h, std::string_view ansi) override;
    std::string ClassName(Hwnd h) const override;
    std::uint16_t ControlId(Hwnd h) const override;
    bool GetRect(Hwnd h, Rect& out) const override;
    bool Move(Hwnd h, const Rect& to) override;
    void Show(Hwnd h, std::uint16_t showCommand) override;
    bool Visible(Hwnd h) const override;
    bool Iconic(Hwnd h) const override;
    bool Zoomed(Hwnd h) const override;
    void Activate(Hwnd h) override;
    bool Flash(Hwnd, bool, bool wasActive) override { return wasActive; }
    bool Post(Hwnd h, std::uint16_t msg, std::uint16_t wParam, std::uint32_t lParam) override;
    std::uint32_t Send(Hwnd h, std::uint16_t msg, std::uint16_t wParam, std::uint32_t lParam) override {
        return CallProc(h, msg, wParam, lParam);
    }
    bool Destroy(Hwnd h) override;
    TaskId Task(Hwnd h) const override { return Exists(h) ? kProgramTask : 0; }
    std::uint32_t ProcessId(Hwnd h) const override;

  private:
    // Makes the widget of a top-level window that has none yet (Qt starts for it).
    void MakeWidget(Hwnd h, X11OwnWindow& w);
    // Shows, hides, minimizes or maximizes the widget as the window's state says.
    static void FollowState(X11OwnWindow& w);

    Desktop& desktop_;
    X11HandleTable& handles_;
    QtTimers& timers_;
    OwnMessageQueue& queue_;
    OwnWindowMap<X11OwnWindow> windows_;
    Hwnd focus_ = 0;
    bool widgetsPending_ = false;  // a shown window waits for its widget (MakePendingWidgets)
};

}  // namespace qv
