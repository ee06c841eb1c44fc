// X11Desktop: the Desktop of a real X11 session with an EWMH window manager. One handle table
// serves two kinds of windows, each kept by a part of its own that the desktop composes: the
// program's own (the main window and its edit control, boxes' owners, script windows; kept in
// process and shown as Qt widgets, x11_own_windows.h) and other programs' windows (read and changed
// through the X server and the window manager, x11_other_windows.h). Each call about a window goes
// to the part the handle table names for its handle (KindOf); the desktop keeps what spans both:
// the order of the top-level windows, the active window and the focus, the queue's loop. Timers are Qt timers
// and the message loop is Qt's event loop; a timer's tick comes through the queue as WM_TIMER, as on the
// simulated desktop. A batch run starts without Qt (qt_on_demand.h): until something needs it, an own window
// is kept without its widget, the timers are kept on the clock and the loop sleeps on the X connection
// itself.
//
// Requests to the window manager are carried out by it later; each call that changes a window
// waits a short while for the change to read back, so the next line of a script sees it.
// Other programs' menus and controls are reached through the accessibility bus, as far as each
// program shows them there (x11_desktop_accessible.cpp); what X11 cannot reach (keystroke
// messages, MDI) is declared through Supports() and fails as the Windows call fails. The mouse, the keyboard
// and its lights are the X server's own (XTest, XKB), as the user's hands would move them.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/accessibility/accessibility.h"
#include "platform/desktop.h"
#include "platform/drawing.h"
#include "platform/host/qt_timers.h"
#include "platform/host/x11_connection.h"
#include "platform/host/x11_handle_table.h"
#include "platform/host/x11_input.h"
#include "platform/host/x11_other_windows.h"
#include "platform/host/x11_own_windows.h"

class QTimer;
class QWidget;
class QSocketNotifier;

namespace qv {

class QtBreakSignal;

class X11Desktop final : public Desktop, public Drawing {
  public:
    static constexpr TaskId kProgramTask = X11OwnWindows::kProgramTask;
    // The longest sleep of a wait before Qt's own events are looked at again.
    static constexpr int kIdleSleepMs = 40;

    // A QApplication, where one exists, is on the xcb platform and the same display as x; where
    // none does yet, QtStarted is called once it does.
    explicit X11Desktop(std::unique_ptr<X11Connection> x);
    ~X11Desktop() override;
    X11Desktop(const X11Desktop&) = delete;
    X11Desktop& operator=(const X11Desktop&) = delete;

    X11Connection& Connection() { return *x_; }
    // Where started programs run: the host folder of the current DOS directory (none: ours).
    void SetCurrentFolder(std::function<std::string()> currentFolder) {
        currentFolder_ = std::move(currentFolder);
    }
    // The Qt widget of an own top-level window; nullptr for any other handle.
    QWidget* WidgetOf(Hwnd hwnd) const;
    // Ctrl+Break from outside the X keyboard (Ctrl+C in the terminal): turns VK_CANCEL over.
    // Safe to call from a signal handler's pipe reader only (not from the handler itself).
    void ToggleBreak();
    // Ctrl+Break on the X keyboard turns VK_CANCEL over from now on; false when it cannot be had.
    bool WatchBreakKey();
    // The terminal's Ctrl+C, whose pipe the loop watches while Qt has not started (nullptr: none).
    void WatchBreakSignal(QtBreakSignal* signal) { breakSignal_ = signal; }
    // Qt has started: the timers, the watch on the X connection and the time limit go to its loop.
    void QtStarted();
    // Bounds the run in real time: once ms have passed, onLimit is called, wherever the program
    // is (a box waiting for its answer too); it is expected not to return.
    void SetTimeLimit(std::uint32_t ms, std::function<void()> onLimit);

    // Makes widget, a top-level window of the program made elsewhere (the editor's main window),
    // one of its own windows here, so that showing it and setting its text through its handle
    // reach it. The widget stays its maker's: destroy the handle before the widget goes. 0 when
    // the handle table is full.
    Hwnd AdoptWindow(QWidget& widget, std::string_view className);
    // Other programs' menus and controls.
    Accessibility& AccessibilityService() { return accessibility_; }

    // --- Desktop ---
    bool Supports(DesktopFeature feature) const override;
    Drawing* GetDrawing() override { return this; }
    Hwnd CreateWindow(const WindowParams& params) override;
    bool DestroyWindow(Hwnd hwnd) override;
    bool IsWindow(Hwnd hwnd) const override;
    Hwnd GetDesktopWindow() const override { return X11HandleTable::kDesktopWindow; }
    Hwnd GetWindow(Hwnd hwnd, std::uint16_t relation) const override;
    Hwnd GetParent(Hwnd hwnd) const override;
    std::size_t GetWindowText(Hwnd hwnd, Text& out, std::size_t maxChars) const override;
    std::size_t GetWindowTextLength(Hwnd hwnd) const override;
    bool SetWindowText(Hwnd hwnd, std::string_view text) override;
    std::size_t GetClassName(Hwnd hwnd, Text& out, std::size_t maxChars) const override;
    std::uint16_t GetDlgCtrlID(Hwnd hwnd) const override;
    bool GetWindowRect(Hwnd hwnd, Rect& out) const override;
    bool MoveWindow(Hwnd hwnd, int x, int y, int width, int height, bool repaint) override;
    bool ShowWindow(Hwnd hwnd, std::uint16_t showCommand) override;
    bool IsWindowVisible(Hwnd hwnd) const override;
    bool IsIconic(Hwnd hwnd) const override;
    bool IsZoomed(Hwnd hwnd) const override;
    bool Refused() const override { return others_.Refused(); }
    Hwnd GetActiveWindow() const override;
    Hwnd SetActiveWindow(Hwnd hwnd) override;
    void SwitchToThisWindow(Hwnd hwnd, bool restore) override;
    Hwnd GetFocus() const override;
    Hwnd GetFocusedControl() const override;
    Hwnd SetFocus(Hwnd hwnd) override;
    bool FlashWindow(Hwnd hwnd, bool invert) override;
    std::uint16_t ArrangeIconicWindows(Hwnd parent) override;
    int GetSystemMetrics(std::uint16_t index) const override;
    Hmenu GetMenu(Hwnd hwnd) const override;
    Hmenu GetSubMenu(Hmenu menu, int pos) const override { return accessibility_.SubMenu(menu, pos); }
    std::uint16_t GetMenuItemID(Hmenu menu, int pos) const override {
        return accessibility_.ItemId(menu, pos);
    }
    int GetMenuItemCount(Hmenu menu) const override { return accessibility_.ItemCount(menu); }
    std::uint16_t GetMenuState(Hmenu menu, int pos) const override {
        return accessibility_.ItemState(menu, pos);
    }
    bool PostMessage(Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam, std::uint32_t lParam) override;
    std::uint32_t SendMessage(Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam,
                              std::uint32_t lParam) override;
    std::uint32_t DefaultWindowProc(Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam,
                                    std::uint32_t lParam) override;
    bool PeekMessage(Message& out, Hwnd hwnd, std::uint16_t first, std::uint16_t last,
                     std::uint16_t flags) override;
    void DispatchMessage(const Message& msg) override;
    void PostQuitMessage(int exitCode) override;
    std::optional<int> RunMessageLoop() override;
    std::uint16_t SetTimer(Hwnd hwnd, std::uint16_t id, std::uint32_t periodMs, TimerProc callback) override;
    bool KillTimer(Hwnd hwnd, std::uint16_t id) override;
    // Both sleep on the X connection (a window event, a key, Ctrl+C's signal end the sleep) for at
    // most kIdleSleepMs, so a wait costs no processor time whatever the run's tick.
    void AwaitOthers() override;
    void AwaitTime(std::uint32_t deadline) override;
    // The user at a real keyboard can always press a key.
    bool InputCanArrive() const override { return true; }
    Point GetCursorPos() const override;
    void MouseEvent(std::uint16_t flags, std::int16_t dx, std::int16_t dy) override;
    std::int16_t GetKeyState(std::uint8_t vk) const override;
    // The lock keys' toggled bits are the X server's lights; every other byte is kept here.
    void GetKeyboardState(KeyboardState& out) const override;
    void SetKeyboardState(const KeyboardState& state) override;
    bool EnableHardwareInput(bool) override { return true; }
    // The hook holds the whole keyboard (a grab of the root window) while it is installed, so a
    // key it swallows reaches no program; false when another program holds the keyboard
    // (x11_desktop_capture.cpp). Keys it lets through count in the held state until it goes.
    bool SetKeyboardHook(KeyHookProc hook) override;
    bool RemoveKeyboardHook() override;
    // Sleeps in Qt's event loop until an event: an X event, a timer's tick, the terminal's Ctrl+C.
    void WaitMessage() override;
    // Keys typed on the X keyboard (XTest), to whatever has the input focus (x11_desktop_keys.cpp).
    bool BeginKeyInput(std::string_view chars, std::string_view vks) override;
    void KeyInput(std::uint8_t vk, bool extended, bool down) override;
    void CharInput(unsigned char ch) override;
    void EndKeyInput() override;
    std::uint32_t GetTickCount() const override;
    DateTime GetLocalDateTime() const override;
    VersionInfo GetVersion() const override { return VersionInfo{}; }
    std::uint32_t GetWinFlags() const override { return WF_PMODE | WF_CPU486 | WF_ENHANCED; }
    std::uint16_t GetNumTasks() const override;
    TaskId GetWindowTask(Hwnd hwnd) const override;
    std::uint32_t GetWindowProcessId(Hwnd hwnd) const override;
    bool IsDosProgramTask(TaskId) const override { return false; }
    std::uint16_t WinExec(std::string_view commandLine, std::uint16_t showCommand) override;

    // --- Drawing: into the program's own top-level windows only ---
    DrawResult FillClient(Hwnd hwnd, Rgb colour) override;
    DrawResult DrawText(Hwnd hwnd, int x, int y, std::string_view text) override;
    DrawResult DrawImage(Hwnd hwnd, int x, int y, const PixelImage& image) override;

  private:
    struct Started {  // a program started by WinExec whose first window is still to be shown
        int pid;
        std::uint16_t showCommand;
        std::chrono::steady_clock::time_point until;
    };

    // --- both kinds of windows (x11_desktop_windows.cpp) ---
    // The part that answers for hwnd, as the handle table names it: the own windows for a handle
    // given to one of them, other programs' windows for every other handle (the desktop window,
    // an X window's, 0 and handles never given).
    X11WindowKind& KindOf(Hwnd hwnd);
    const X11WindowKind& KindOf(Hwnd hwnd) const;
    // The top-level windows in Z order, topmost first, then the hidden ones.
    std::vector<Hwnd> TopLevels() const;
    // GW_HWNDFIRST/LAST/NEXT/PREV among the top-level windows as they are now.
    Hwnd NextInOrder(Hwnd hwnd, std::uint16_t relation) const;
    // The handle of an X window: an own window's when it is one of their widgets.
    Hwnd HandleOfX(XWindowId w) const;

    // --- other programs' controls (x11_desktop_accessible.cpp) ---
    AccessibleWindow AccessibleOf(Hwnd hwnd) const;

    // --- programs (x11_spawn.cpp) ---
    void ShowStartedWindows();
    void ReapChildren();

    // --- queue (x11_desktop_loop.cpp) ---
    bool TakeMessage(Message& out, Hwnd hwnd, std::uint16_t first, std::uint16_t last, bool remove);
    void Yield();
    void TakeXEvents();
    void WatchXEvents();
    void SleepForEvents(int ms);
    // Before Qt starts: the terminal's Ctrl+C and the time limit, looked at by the loop itself.
    void TakeWithoutQt();
    // Before Qt starts: sleeps on the X connection and the Ctrl+C pipe until the next timer.
    void IdleWithoutQt();

    // --- keyboard hook (x11_desktop_capture.cpp) ---
    void FeedHook(const XKeyTaken& key);

    std::unique_ptr<X11Connection> x_;
    std::unique_ptr<X11Input> input_;  // nullptr: the server cannot take made-up input
    std::function<std::string()> currentFolder_;
    mutable X11HandleTable handles_;
    mutable Accessibility accessibility_;  // its control handles are above every handle of handles_
    QtTimers timers_;
    OwnMessageQueue queue_{timers_};
    X11OwnWindows own_;
    X11OtherWindows others_;
    mutable std::vector<Hwnd> lastOrder_;  // the top-level windows as the walk's first step saw them
    KeyboardState keys_{};
    std::vector<XKeysym> heldKeys_;      // pressed by KeyInput and not yet released
    std::shared_ptr<KeyHookProc> hook_;  // installed: the keyboard is grabbed
    KeyboardState keysBeforeHook_{};     // keys_ when the hook came, for the held bits
    std::vector<Started> started_;
    std::vector<int> children_;  // started programs not yet waited for
    std::unique_ptr<QSocketNotifier> xEvents_;
    bool watchX_ = false;  // the X connection wakes the loop (made a notifier once Qt runs)
    QtBreakSignal* breakSignal_ = nullptr;
    std::unique_ptr<QTimer> timeLimit_;
    std::optional<std::chrono::steady_clock::time_point> limitAt_;  // the time limit, until Qt runs
    std::function<void()> onLimit_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace qv
