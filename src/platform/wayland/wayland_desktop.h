// WaylandDesktop: the Desktop of a Wayland session. One handle table serves two kinds of windows:
// the program's own (the main window and its edit control, boxes' owners, script windows), kept
// here and shown as Qt widgets on Qt's own Wayland connection; and other programs' windows, from
// the compositor's toplevel list (kept from its events, no polling) and acted on through the
// compositor family's adapter (compositor_windows.h). Keys and the mouse go through one virtual
// keyboard and one virtual pointer made for the whole run (compositor_input.h); the lights are its
// locked modifiers. Timers are Qt timers and the message loop is Qt's event loop.
//
// No Wayland protocol lets a client grab the keyboard of the whole seat: the keyboard hook
// (GETKEY, GETCHAR) is a declared missing feature. Other programs' menus and controls are reached
// through the accessibility bus, as on X11 (wayland_desktop_accessible.cpp).
#pragma once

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
#include "platform/host/own_message_queue.h"
#include "platform/host/own_window_map.h"
#include "platform/host/qt_timers.h"
#include "platform/wayland/compositor_input.h"
#include "platform/wayland/compositor_windows.h"
#include "platform/wayland/wayland_client.h"

class QTimer;
class QWidget;
class QSocketNotifier;

namespace qv {

class WaylandDesktop final : public Desktop, public Drawing {
  public:
    static constexpr TaskId kProgramTask = 1;
    static constexpr Hwnd kDesktopWindow = 0x0010;
    // How long a change asked of the compositor may take to read back.
    static constexpr int kSettleMs = 1000;
    // How long a placed window may take to be shown at its new place (sway gives a program 200 ms
    // to draw itself at a new size before it shows the new layout anyway).
    static constexpr int kPlaceShownMs = 250;

    // The desktop over client, with the family's adapter; a QApplication on the wayland platform
    // must exist. ownAppId is the app_id of the program's own windows, left out of the others.
    WaylandDesktop(std::unique_ptr<WaylandClient> client, std::unique_ptr<CompositorWindows> windows,
                   std::string ownAppId);
    ~WaylandDesktop() override;
    WaylandDesktop(const WaylandDesktop&) = delete;
    WaylandDesktop& operator=(const WaylandDesktop&) = delete;

    WaylandClient& Client() { return *client_; }
    const CompositorWindows& Windows() const { return *windows_; }
    void SetCurrentFolder(std::function<std::string()> currentFolder) {
        currentFolder_ = std::move(currentFolder);
    }
    QWidget* WidgetOf(Hwnd hwnd) const;
    // Other programs' menus and controls.
    Accessibility& AccessibilityService() { return accessibility_; }
    // Ctrl+C in the terminal: turns VK_CANCEL over, and closes the run's open Qt box or dialog
    // unanswered.
    void ToggleBreak();
    void SetTimeLimit(std::uint32_t ms, std::function<void()> onLimit);
    // Why keys or the mouse cannot be made up here; empty when they can.
    const std::string& InputProblem() const { return inputProblem_; }

    // --- Desktop ---
    bool Supports(DesktopFeature feature) const override;
    Drawing* GetDrawing() override { return this; }
    Hwnd CreateWindow(const WindowParams& params) override;
    bool DestroyWindow(Hwnd hwnd) override;
    bool IsWindow(Hwnd hwnd) const override;
    Hwnd GetDesktopWindow() const override { return kDesktopWindow; }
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
    bool Refused() const override { return refused_; }
    Hwnd GetActiveWindow() const override;
    Hwnd SetActiveWindow(Hwnd hwnd) override;
    void SwitchToThisWindow(Hwnd hwnd, bool restore) override;
    Hwnd GetFocus() const override;
    Hwnd GetFocusedControl() const override;
    Hwnd SetFocus(Hwnd hwnd) override;
    bool FlashWindow(Hwnd hwnd, bool invert) override;
    std::uint16_t ArrangeIconicWindows(Hwnd) override { return 0; }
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
    void AwaitOthers() override {}
    bool InputCanArrive() const override { return true; }
    Point GetCursorPos() const override;
    void MouseEvent(std::uint16_t flags, std::int16_t dx, std::int16_t dy) override;
    std::int16_t GetKeyState(std::uint8_t vk) const override;
    void GetKeyboardState(KeyboardState& out) const override;
    void SetKeyboardState(const KeyboardState& state) override;
    bool EnableHardwareInput(bool) override { return true; }
    bool SetKeyboardHook(KeyHookProc) override { return false; }
    bool RemoveKeyboardHook() override { return false; }
    void WaitMessage() override;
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
    struct OwnWindow;
    struct Started {  // a program started by WinExec whose first window is still to be shown
        int pid;
        std::uint16_t showCommand;
        std::chrono::steady_clock::time_point until;
    };

    // --- own windows (wayland_desktop_own.cpp) ---
    OwnWindow* Own(Hwnd hwnd);
    const OwnWindow* Own(Hwnd hwnd) const;
    void ShowOwn(Hwnd hwnd, OwnWindow& w, std::uint16_t showCommand);
    void DestroyOwn(Hwnd hwnd);
    // The compositor's toplevel of a shown own window, found by its app_id and title the first
    // time; nullptr while it has none.
    const Toplevel* OwnToplevel(Hwnd hwnd);
    // Puts a shown own window where its rectangle says, where the compositor lets a client do so.
    void PlaceOwn(Hwnd hwnd);
    std::uint32_t CallProc(Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam, std::uint32_t lParam);

    // --- other programs' windows (wayland_desktop_windows.cpp) ---
    const Toplevel* Other(Hwnd hwnd) const;
    Hwnd HandleOf(const Toplevel& t) const;
    bool IsOwnToplevel(const Toplevel& t) const { return t.appId == ownAppId_; }
    std::vector<Hwnd> TopLevels() const;
    // GW_HWNDFIRST/LAST/NEXT/PREV among the top-level windows, in the order of the walk.
    Hwnd NextInOrder(Hwnd hwnd, std::uint16_t relation) const;
    void ShowOther(Hwnd hwnd, const Toplevel& t, std::uint16_t showCommand);
    bool ActOnOther(Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam);
    // Dispatches the compositor's events until done() holds or ms have passed.
    bool SettleUntil(const std::function<bool()>& done, int ms = kSettleMs);
    void ShowStartedWindows();
    void ReapChildren();

    // --- other programs' controls (wayland_desktop_accessible.cpp) ---
    AccessibleWindow AccessibleOf(Hwnd hwnd) const;

    // --- queue (wayland_desktop_loop.cpp) ---
    bool TakeMessage(Message& out, Hwnd hwnd, std::uint16_t first, std::uint16_t last, bool remove);
    void Yield();
    void TakeWaylandEvents();

    std::unique_ptr<WaylandClient> client_;
    std::unique_ptr<CompositorWindows> windows_;
    std::string ownAppId_;
    std::unique_ptr<KeyboardDevice> keyboard_;  // nullptr: the compositor makes none
    std::unique_ptr<PointerDevice> pointer_;
    std::string inputProblem_;
    std::function<std::string()> currentFolder_;
    mutable Hwnd nextHandle_ = 0x0100;              // never given twice in a run
    mutable Accessibility accessibility_;           // its control handles are above every handle given here
    OwnWindowMap<OwnWindow> own_;                   // its top-level windows the newest first
    std::map<Hwnd, std::uint64_t> ownToplevelIds_;  // own windows' toplevels, once found
    mutable std::map<std::uint64_t, Hwnd> handleOfToplevel_;
    mutable std::map<Hwnd, std::uint64_t> toplevelOfHandle_;
    mutable std::vector<Hwnd> walk_;  // the top-level windows as the present walk began
    std::set<Hwnd> hiddenByUs_;
    bool refused_ = false;  // the compositor refused the last placement of another program's window
    Hwnd ownFocus_ = 0;
    QtTimers timers_;
    OwnMessageQueue queue_{timers_};  // the own windows' messages (own_message_queue.h)
    KeyboardState keys_{};
    std::vector<XKeysym> heldKeys_;
    std::vector<Started> started_;
    std::vector<int> children_;
    mutable std::map<std::uint32_t, TaskId> tasks_;
    std::unique_ptr<QSocketNotifier> events_;
    std::unique_ptr<QSocketNotifier> familyEvents_;  // the family's own connection, where it has one
    std::unique_ptr<QTimer> timeLimit_;
};

}  // namespace qv
