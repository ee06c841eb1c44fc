// X11Connection: this program's own Xlib connection to the X server, through which other
// programs' windows are read and asked to change (the window manager's EWMH protocol). It hides
// every Xlib type, so its users never see Xlib's macros. An X error (a window that vanished
// between two requests) is recorded, never fatal: a window that is gone reads as gone.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window_types.h"

struct _XDisplay;

namespace qv {

using XWindowId = unsigned long;  // an X window id; 0 is none

// How the window manager shows a client window.
struct XWindowState {
    bool managed = false;    // has WM_STATE Normal or Iconic: shown or minimized
    bool iconic = false;     // minimized
    bool maximized = false;  // maximized both ways
};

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

    // The managed client windows, topmost first.
    std::vector<XWindowId> ClientsTopFirst() const;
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

    // Polls (reading the server afresh each time) until done() holds or timeoutMs have passed.
    template <class F>
    bool WaitUntil(F done, int timeoutMs) const {
        for (int waited = 0;; waited += kPollMs) {
            Sync();
            if (done()) return true;
            if (waited >= timeoutMs) return false;
            Sleep(kPollMs);
        }
    }

  private:
    struct Atoms;
    static constexpr int kPollMs = 5;

    explicit X11Connection(_XDisplay* display);
    void Sync() const;
    static void Sleep(int ms);
    std::vector<unsigned long> CardinalList(XWindowId w, unsigned long property, unsigned long type) const;
    bool Utf8Property(XWindowId w, unsigned long property, unsigned long type, std::string& out) const;
    void SendToRoot(XWindowId w, unsigned long messageType, const long (&data)[5]);
    void ChangeState(XWindowId w, long action, unsigned long first, unsigned long second);
    bool FrameExtents(XWindowId w, long (&extents)[4]) const;

    _XDisplay* display_;
    std::unique_ptr<Atoms> atoms_;
    std::vector<unsigned char> breakKeycodes_;
    bool keyboardGrabbed_ = false;
};

}  // namespace qv
