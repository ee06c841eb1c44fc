// The pointer through XTest (see x11_input.h): absolute moves and button presses, read back
// from the server.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include "platform/host/x11_input.h"

namespace qv {

// Drives the X pointer with synthetic XTest events and reads its position back from the server.
// Open hands out an object only when the display has both XTest and XKB, otherwise null with the
// reason in error. A move or button press ends in Sync, so the server has processed it before the
// call returns.
std::unique_ptr<X11Input> X11Input::Open(_XDisplay* display, std::string& error) {
    int event = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &event, &errorBase, &major, &minor)) {
        error = "the X server has no XTest extension";
        return nullptr;
    }
    int opcode = 0;
    // The XKB query reads these two as the client's version and overwrites them with the server's,
    // so what XTest left there must be replaced first.
    major = XkbMajorVersion;
    minor = XkbMinorVersion;
    if (!XkbQueryExtension(display, &opcode, &event, &errorBase, &major, &minor)) {
        error = "the X server has no XKB extension";
        return nullptr;
    }
    return std::unique_ptr<X11Input>(new X11Input(display));
}

void X11Input::Sync() const {
    // False keeps events that are already queued; True would discard them.
    XSync(display_, False);
}

void X11Input::PointerPosition(int& x, int& y) const {
    ::Window root = 0, child = 0;
    int winX = 0, winY = 0;
    unsigned int mask = 0;
    x = y = 0;
    XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &x, &y, &winX, &winY, &mask);
}

void X11Input::MovePointerTo(int x, int y) {
    XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
    Sync();
}

void X11Input::PressButton(PointerButton button, bool down) {
    XTestFakeButtonEvent(display_, static_cast<unsigned int>(button), down ? True : False, CurrentTime);
    Sync();
}

}  // namespace qv
