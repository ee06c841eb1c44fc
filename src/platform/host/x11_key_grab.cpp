// The keyboard grab of the X11 desktop's key capture, and the events taken from the connection:
// Ctrl+Break presses counted, and while the keyboard is grabbed every other key event kept as the
// keysym its key gives (see x11_connection.h).
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <X11/Xlib-xcb.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/host/x11_connection.h"

namespace qv {
namespace {

// The key's own keysym, whatever the modifiers: its first level, so Shift+a is still the a key.
// A keypad key gives a digit or a movement as Num Lock and Shift (the event's state) decide.
unsigned long KeysymOfKey(::Display* d, const XKeyEvent& key) {
    KeySym sym = XkbKeycodeToKeysym(d, static_cast<KeyCode>(key.keycode), 0, 0);
    if (IsKeypadKey(sym)) {
        KeySym looked = NoSymbol;
        unsigned int unused = 0;
        if (XkbLookupKeySym(d, static_cast<KeyCode>(key.keycode), key.state, &unused, &looked) &&
            looked != NoSymbol)
            sym = looked;
    }
    return sym;
}

}  // namespace

bool X11Connection::HasQueuedEvents() const {
    return XEventsQueued(display_, QueuedAlready) > 0 || breakPresses_ > 0 || !keysTaken_.empty();
}

void X11Connection::TakeWindowEvents() const {
    if (CheckLost()) return;
    while (XEventsQueued(display_, QueuedAfterReading) > 0) {
        XEvent e;
        XNextEvent(display_, &e);
        if (table_->Note(e) || (e.type != KeyPress && e.type != KeyRelease)) continue;
        const bool breakKey =
            std::find(breakKeycodes_.begin(), breakKeycodes_.end(), e.xkey.keycode) != breakKeycodes_.end();
        if (breakKey && (e.xkey.state & ControlMask)) {
            if (e.type == KeyPress) ++breakPresses_;
            continue;  // Ctrl+Break is the run's, never a captured key
        }
        if (keyboardGrabbed_)
            keysTaken_.push_back(XKeyTaken{KeysymOfKey(display_, e.xkey), e.type == KeyPress});
    }
}

int X11Connection::TakeEvents(std::vector<XKeyTaken>& keys) {
    TakeWindowEvents();
    keys.insert(keys.end(), keysTaken_.begin(), keysTaken_.end());
    keysTaken_.clear();
    return std::exchange(breakPresses_, 0);
}

bool X11Connection::GrabKeyboard() {
    if (keyboardGrabbed_) return true;
    // Asynchronous both ways: the keys keep coming to us, and the pointer is left alone. An
    // error comes back with the reply, whatever error handler the process has.
    xcb_connection_t* c = XGetXCBConnection(display_);
    xcb_generic_error_t* error = nullptr;
    xcb_grab_keyboard_reply_t* reply = xcb_grab_keyboard_reply(
        c,
        xcb_grab_keyboard(c, 0, static_cast<xcb_window_t>(DefaultRootWindow(display_)), XCB_CURRENT_TIME,
                          XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        &error);
    keyboardGrabbed_ = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(reply);
    std::free(error);
    return keyboardGrabbed_;
}

void X11Connection::UngrabKeyboard() {
    if (!keyboardGrabbed_) return;
    XUngrabKeyboard(display_, CurrentTime);
    XSync(display_, False);
    keyboardGrabbed_ = false;
}

}  // namespace qv
