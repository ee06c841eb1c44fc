// X11Connection: this program's own Xlib connection to the X server, through which other
// programs' windows are read and asked to change (the window manager's EWMH protocol). What it
// reads comes from its table kept from events (x11_window_table.h), so a look at windows that
// did not change costs no round trip, and its waits sleep until the server says something. It
// hides every Xlib type, so its users never see Xlib's macros. An X error (a window that
// vanished between two requests) is never fatal: a window that is gone reads as gone.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/host/x11_atoms.h"
#include "platform/host/x11_window_table.h"
#include "platform/window_types.h"

struct _XDisplay;

namespace qv {

// A key event taken while the keyboard is grabbed: the keysym of the key at its first level (a
// keypad key's as Num Lock reads it), and whether it went down or up.
struct XKeyTaken {
    unsigned long keysym = 0;
    bool down = false;
};

class X11Connection {
  public:
    // Opens the display (nullptr: $DISPLAY); nullptr with the reason in error when it cannot.
    static std::unique_ptr<X11Connection> Open(const char* displayName, std::string& error);
    ~X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    _XDisplay* Display() const { return display_; }
    std::string Name() const;
    int ScreenWidth() const;
    int ScreenHeight() const;

    // Whether an EWMH window manager runs; without one, top-level windows are the root's mapped
    // children and are acted on directly.
    bool HasWindowManager() const { return table_->HasWindowManager(); }
    // The managed client windows, topmost first.
    std::vector<XWindowId> ClientsTopFirst() const;
    // The windows HIDE withdrew (in this run or an earlier one) that are still away, and where
    // each was; MarkHidden records it on the window itself (nullptr: shown again).
    std::vector<XWindowId> HiddenByUs() const;
    bool HiddenAt(XWindowId w, Rect& out) const;
    void MarkHidden(XWindowId w, const Rect* where);
    // How many events have told of the window so far: a change shows as a new count.
    unsigned Changes(XWindowId w) const;
    // The window that holds the X input focus, or one of its ancestors that is a client.
    bool HasFocus(XWindowId w) const;
    XWindowId ActiveWindow() const;
    bool Exists(XWindowId w) const;
    // _NET_WM_NAME, else WM_NAME (Latin-1), in UTF-8; false for a window that is gone.
    bool TitleUtf8(XWindowId w, std::string& out) const;
    bool SetTitleUtf8(XWindowId w, std::string_view title);
    std::string ClassName(XWindowId w) const;
    // The frame's outer rectangle on the screen: the client's own plus the frame extents.
    bool OuterRect(XWindowId w, Rect& out) const;
    XWindowState State(XWindowId w) const;
    // _NET_WM_PID; 0 when the client does not say.
    std::uint32_t Pid(XWindowId w) const;
    XWindowId TransientFor(XWindowId w) const;

    // Requests to the window manager; each is sent at once, and its effect comes later.
    void MoveResize(XWindowId w, const Rect& outer);
    void Activate(XWindowId w);
    void Close(XWindowId w);
    void Iconify(XWindowId w);
    void Withdraw(XWindowId w);
    void Map(XWindowId w);
    void SetMaximized(XWindowId w, bool maximized);
    void SetDemandsAttention(XWindowId w, bool on);
    void Bell();

    // Ctrl+Break on the X keyboard (Ctrl with Pause or Break, whatever the lock keys): grabbed
    // for this program; false when the keyboard has neither key or another client holds the grab.
    bool GrabBreakKey();
    // The X connection's file, for a notifier to wake on.
    int FileDescriptor() const;
    // True when Xlib has read events that nobody has taken yet (the file then stays quiet).
    bool HasQueuedEvents() const;
    // Takes every event that has come in; the number of Ctrl+Break presses among them. While the
    // keyboard is grabbed, every other key event is appended to keys (x11_key_grab.cpp).
    int TakeEvents(std::vector<XKeyTaken>& keys);

    // The whole keyboard for this program alone (a grab of the root window): every key event
    // comes here and reaches no other client. False when another client holds a grab or the
    // server has frozen the keyboard. Released by UngrabKeyboard or when the connection closes.
    bool GrabKeyboard();
    void UngrabKeyboard();

    // Sleeps until done() holds (looked at after every event the server sends) or timeoutMs
    // have passed.
    template <class F>
    bool WaitUntil(F done, int timeoutMs) const {
        const std::int64_t until = NowMs() + timeoutMs;
        for (;;) {
            TakeWindowEvents();
            if (done()) return true;
            const std::int64_t left = until - NowMs();
            if (left <= 0) return false;
            AwaitEvent(static_cast<int>(left));
        }
    }
    // Sleeps until the server sends something (or the pipe fd, when not -1, can be read), at
    // most ms; false when the connection is lost.
    bool AwaitEvent(int ms, int alsoFd = -1) const;
    // Whether the connection to the server is gone (the server ended or the link broke).
    bool Lost() const;
    // Called whenever a look at the connection finds it gone (an XCB request that failed too, which
    // Xlib's I/O error handler never hears of); expected not to return.
    void SetOnLost(std::function<void()> onLost) { onLost_ = std::move(onLost); }

  private:
    explicit X11Connection(_XDisplay* display);
    void Sync() const;
    // Lost(), after calling the lost handler when it is.
    bool CheckLost() const;
    static std::int64_t NowMs();
    // Reads what the server has sent, without waiting: window events go to the table, key
    // events are kept for TakeEvents.
    void TakeWindowEvents() const;
    void SendToRoot(XWindowId w, unsigned long messageType, const long (&data)[5]);
    void ChangeState(XWindowId w, long action, unsigned long first, unsigned long second);
    const X11WindowTable::Window* Find(XWindowId w) const;

    _XDisplay* display_;
    X11Atoms atoms_;
    std::unique_ptr<X11WindowTable> table_;
    std::vector<unsigned char> breakKeycodes_;
    bool keyboardGrabbed_ = false;
    std::function<void()> onLost_;
    mutable int breakPresses_ = 0;              // taken from the server, not yet handed out
    mutable std::vector<XKeyTaken> keysTaken_;  // likewise, while the keyboard is grabbed
};

}  // namespace qv
