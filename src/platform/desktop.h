// Desktop: the windowing services of the platform (windows, Z order, activation and focus,
// messages, the timer and the message loop, keyboard state, clock, versions, programs),
// with the meanings a 16-bit Windows desktop gives them. Backends: platform/sim, platform/host.
// What a backend cannot do it declares through Supports(); a call it cannot carry out fails
// the way the Windows call fails (0, false, no window), never by pretending to succeed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "dos/text.h"
#include "platform/messages.h"
#include "platform/virtual_keys.h"
#include "platform/window_types.h"

namespace qv {

class Drawing;  // platform/drawing.h

// Features a backend may lack.
enum class DesktopFeature : std::uint8_t {
    OtherProgramsWindows,  // windows of other programs are listed and can be acted on
    ChildWindows,          // the child controls of other programs' windows
    Menus,                 // other programs' menu bars
    KeyboardHook,          // system-wide key capture
    HardwareInputControl,  // EnableHardwareInput holds the user's input back
    KeystrokeTranslation,  // posted WM_KEYDOWN becomes typed text in the target
    MouseInput,            // MouseEvent moves the cursor and presses the buttons
    KeyboardInput,         // KeyInput and CharInput type on the keyboard itself, to whatever has
                           // the input focus (where posting keystrokes to one window is not possible)
};

// The procedure of a window the program creates itself; it answers sent and dispatched messages.
// A procedure calls Desktop::DefaultWindowProc for what it does not handle.
using WindowProc =
    std::function<std::uint32_t(Hwnd, std::uint16_t msg, std::uint16_t wParam, std::uint32_t lParam)>;
// A timer callback: window and timer id.
using TimerProc = std::function<void(Hwnd, std::uint16_t id)>;
// A keyboard hook (hook code, virtual-key code, key data as in keyboard messages, bit 31 set
// for a release); nonzero swallows the key, 0 lets it reach the system.
using KeyHookProc = std::function<std::int32_t(std::int16_t code, std::uint16_t vk, std::uint32_t lParam)>;

struct WindowParams {
    std::string_view className;
    std::string_view title;
    Rect rect;             // outer rectangle; for a child, relative to nothing (screen), as stored
    Hwnd parent = 0;       // nonzero makes a child window
    Hwnd owner = 0;        // top-level windows only
    std::uint16_t id = 0;  // control id of a child
    WindowFrame frame = WindowFrame::Caption;  // top-level windows only
    bool visible = false;  // shown at once (without activation; call ShowWindow to activate)
    WindowProc proc;       // empty: the default procedure
};

class Desktop {
  public:
    virtual ~Desktop() = default;

    virtual bool Supports(DesktopFeature feature) const = 0;

    // Painting into windows; nullptr when this desktop cannot draw.
    virtual Drawing* GetDrawing() { return nullptr; }

    // --- windows -------------------------------------------------------------------------
    // A new window of this program, placed at the top of the Z order (a top-level one); 0 on failure.
    virtual Hwnd CreateWindow(const WindowParams& params) = 0;
    // Destroys the window, its children and the windows it owns.
    virtual bool DestroyWindow(Hwnd hwnd) = 0;
    virtual bool IsWindow(Hwnd hwnd) const = 0;
    virtual Hwnd GetDesktopWindow() const = 0;
    // GW_HWNDFIRST/LAST/NEXT/PREV walk the siblings of hwnd (the Z order for a top-level
    // window), GW_OWNER gives the owner, GW_CHILD the first child. 0 when there is none.
    virtual Hwnd GetWindow(Hwnd hwnd, std::uint16_t relation) const = 0;
    virtual Hwnd GetParent(Hwnd hwnd) const = 0;
    // The title (for a control: its text), at most maxChars characters; its length.
    virtual std::size_t GetWindowText(Hwnd hwnd, Text& out, std::size_t maxChars = Text::kCapacity) const = 0;
    virtual std::size_t GetWindowTextLength(Hwnd hwnd) const = 0;
    virtual bool SetWindowText(Hwnd hwnd, std::string_view text) = 0;
    virtual std::size_t GetClassName(Hwnd hwnd, Text& out, std::size_t maxChars = Text::kCapacity) const = 0;
    virtual std::uint16_t GetDlgCtrlID(Hwnd hwnd) const = 0;
    virtual bool GetWindowRect(Hwnd hwnd, Rect& out) const = 0;
    virtual bool MoveWindow(Hwnd hwnd, int x, int y, int width, int height, bool repaint) = 0;
    // True when the window was visible before the call.
    virtual bool ShowWindow(Hwnd hwnd, std::uint16_t showCommand) = 0;
    virtual bool IsWindowVisible(Hwnd hwnd) const = 0;
    virtual bool IsIconic(Hwnd hwnd) const = 0;
    virtual bool IsZoomed(Hwnd hwnd) const = 0;
    // Whether the last MoveWindow, ShowWindow or SetActiveWindow asked of another program's
    // window was refused: the desktop's window manager did not carry it out.
    virtual bool Refused() const { return false; }
    virtual Hwnd GetActiveWindow() const = 0;
    // Activates the top-level window (bringing it to the top); the previous active window.
    virtual Hwnd SetActiveWindow(Hwnd hwnd) = 0;
    // Activates the window; with restore, a minimized window is restored as well.
    virtual void SwitchToThisWindow(Hwnd hwnd, bool restore) = 0;
    virtual Hwnd GetFocus() const = 0;
    // The window or control with the keyboard focus, reaching inside other programs' windows
    // where this desktop reaches their controls (at the cost of a call to that program): what a
    // command that wants the focused control itself asks. GetFocus where it cannot.
    virtual Hwnd GetFocusedControl() const { return GetFocus(); }
    // Gives the keyboard focus (activating the window's top-level window); the previous focus.
    virtual Hwnd SetFocus(Hwnd hwnd) = 0;
    // Turns the caption's highlight over (invert) or back to the window's own state.
    virtual bool FlashWindow(Hwnd hwnd, bool invert) = 0;
    // Places the minimized children of parent (the desktop window: top-level icons) in rows.
    virtual std::uint16_t ArrangeIconicWindows(Hwnd parent) = 0;
    virtual int GetSystemMetrics(std::uint16_t index) const = 0;

    // --- menus ----------------------------------------------------------------------------
    virtual Hmenu GetMenu(Hwnd hwnd) const = 0;
    // The pop-up at position pos, 0 when that position holds none.
    virtual Hmenu GetSubMenu(Hmenu menu, int pos) const = 0;
    // The command id at pos; 0xFFFF for a pop-up or no item.
    virtual std::uint16_t GetMenuItemID(Hmenu menu, int pos) const = 0;
    virtual int GetMenuItemCount(Hmenu menu) const = 0;
    // The state of the item at pos (MF_ flags: grayed, disabled, pop-up, separator); kNoMenuItem
    // when that position holds nothing.
    virtual std::uint16_t GetMenuState(Hmenu menu, int pos) const = 0;

    // --- messages, timer, loop -------------------------------------------------------------
    virtual bool PostMessage(Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam, std::uint32_t lParam) = 0;
    virtual std::uint32_t SendMessage(Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam,
                                      std::uint32_t lParam) = 0;
    virtual std::uint32_t DefaultWindowProc(Hwnd hwnd, std::uint16_t msg, std::uint16_t wParam,
                                            std::uint32_t lParam) = 0;
    // Looks at this program's queue (hwnd 0: any of its windows; first/last 0: any message)
    // and lets other programs run. PM_REMOVE takes the message off.
    virtual bool PeekMessage(Message& out, Hwnd hwnd, std::uint16_t first, std::uint16_t last,
                             std::uint16_t flags) = 0;
    // A look at the queue that takes nothing off and whose answer is not wanted: it only lets
    // other programs run and the key state catch up. A backend whose look has no effect of its
    // own may skip the look and keep the rest.
    virtual void PeekForKeyState(Hwnd hwnd) {
        Message ignored;
        PeekMessage(ignored, hwnd, 0, 0, PM_NOREMOVE);
    }
    // Hands a message taken off the queue to its window procedure or timer callback.
    virtual void DispatchMessage(const Message& msg) = 0;
    // Called by a timer's callback as it ends: true when the message loop's next turn would do
    // nothing but take and dispatch that same timer's tick to that same callback. The tick is
    // then taken off as the loop would take it, and the callback does its work again at once,
    // which spares the loop's turn and keeps every effect and moment as the loop had them.
    // A backend that cannot tell answers false, and the loop takes its turn.
    virtual bool TakeTickAtOnce(Hwnd /*hwnd*/, std::uint16_t /*id*/) { return false; }
    virtual void PostQuitMessage(int exitCode) = 0;
    // Gets and dispatches messages until the quit message, and returns its exit code.
    // nullopt when the desktop knows that no message can ever come again (nothing would end it).
    virtual std::optional<int> RunMessageLoop() = 0;
    // A periodic timer on hwnd; period 0 runs the callback back to back. The timer id, 0 on failure.
    virtual std::uint16_t SetTimer(Hwnd hwnd, std::uint16_t id, std::uint32_t periodMs,
                                   TimerProc callback) = 0;
    virtual bool KillTimer(Hwnd hwnd, std::uint16_t id) = 0;
    // The program has looked at what it waits for and, until its next look, only waits for
    // another program or the user to change it (WAIT UNTIL, a key capture). A desktop that knows
    // that nothing can change it any more ends the run at its next look instead of letting it
    // spin; one where the user can always act takes note of nothing.
    virtual void AwaitOthers() = 0;
    // The program waits only for the tick count to reach deadline (WAIT n): a desktop on the
    // real clock may sleep meanwhile, waking early for anything the user does.
    virtual void AwaitTime(std::uint32_t /*deadline*/) {}

    // --- keyboard ---------------------------------------------------------------------------
    virtual std::int16_t GetKeyState(std::uint8_t vk) const = 0;
    // GetKeyState without a call where the backend lends its keyboard-state table: the
    // interpreter asks for Ctrl+Break several times a line.
    std::int16_t KeyState(std::uint8_t vk) const {
        return lentKeys_ ? KeyStateOf((*lentKeys_)[vk]) : GetKeyState(vk);
    }
    virtual void GetKeyboardState(KeyboardState& out) const = 0;
    virtual void SetKeyboardState(const KeyboardState& state) = 0;
    // The previous setting.
    virtual bool EnableHardwareInput(bool enable) = 0;
    // One keyboard hook at a time; false when one is installed already or the feature is missing.
    virtual bool SetKeyboardHook(KeyHookProc hook) = 0;
    virtual bool RemoveKeyboardHook() = 0;
    // Waits until a message or an input event may have come, so a loop of PeekMessage does not
    // spin; a desktop whose PeekMessage moves time on itself returns at once.
    virtual void WaitMessage() {}
    // False when the desktop knows that no key and no Ctrl+Break can ever come again (a scripted
    // user with nothing left to do), so a wait for a key would never end.
    virtual bool InputCanArrive() const = 0;

    // --- the keyboard's own input (KeyboardInput; a desktop without it keeps these) ------------
    // Readies the keyboard to type every ANSI character of chars and every virtual key of vks,
    // giving keys to those the keyboard has none for, until EndKeyInput; false (the keyboard as it
    // was) when some cannot be typed.
    virtual bool BeginKeyInput(std::string_view chars, std::string_view vks) {
        (void)chars, (void)vks;
        return false;
    }
    // A press or release of a virtual key; extended: its right-hand form (Alt, Ctrl, Shift).
    virtual void KeyInput(std::uint8_t vk, bool extended, bool down) { (void)vk, (void)extended, (void)down; }
    // Presses and releases the key that types the ANSI character ch (with Shift when it needs
    // it; Shift held by KeyInput stays held).
    virtual void CharInput(unsigned char ch) { (void)ch; }
    // Releases what is still held and gives the keyboard back its own keys.
    virtual void EndKeyInput() {}

    // --- mouse ----------------------------------------------------------------------------------
    virtual Point GetCursorPos() const = 0;
    // One event of the mouse driver (MOUSEEVENTF_* flags, platform/mouse.h): a move by (dx, dy)
    // pixels, or with MOUSEEVENTF_ABSOLUTE to the screen point (dx, dy), the cursor kept on the
    // screen; then the button presses and releases the flags name, at the cursor's new place.
    virtual void MouseEvent(std::uint16_t flags, std::int16_t dx, std::int16_t dy) = 0;

    // --- clock, versions, tasks, programs ------------------------------------------------------
    virtual std::uint32_t GetTickCount() const = 0;
    virtual DateTime GetLocalDateTime() const = 0;
    virtual VersionInfo GetVersion() const = 0;
    virtual std::uint32_t GetWinFlags() const = 0;
    virtual std::uint16_t GetNumTasks() const = 0;
    virtual TaskId GetWindowTask(Hwnd hwnd) const = 0;
    // The host's process id of the program that shows the window; 0 when the desktop has none
    // (the simulated one) or the program does not say.
    virtual std::uint32_t GetWindowProcessId(Hwnd /*hwnd*/) const { return 0; }
    // True for a task that hosts a DOS program.
    virtual bool IsDosProgramTask(TaskId task) const = 0;
    // Starts a program from its command line; 32 or more on success, a DOS-style error code below 32.
    virtual std::uint16_t WinExec(std::string_view commandLine, std::uint16_t showCommand) = 0;

  protected:
    // For a backend whose GetKeyState is KeyStateOf its own table, which outlives the desktop's use.
    void LendKeyboardState(const KeyboardState* keys) { lentKeys_ = keys; }

  private:
    const KeyboardState* lentKeys_ = nullptr;
};

}  // namespace qv
