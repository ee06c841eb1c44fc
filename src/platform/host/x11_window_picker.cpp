// The window picker (see x11_window_picker.h). The click lands on a window manager's frame or
// on the client itself: the client is the window below it that has WM_STATE.
#include "platform/host/x11_window_picker.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <X11/keysym.h>

#include <vector>

namespace qv {

namespace {

bool HasProperty(Display* d, Window w, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    const bool has = XGetWindowProperty(d, w, property, 0, 0, False, AnyPropertyType, &type, &format, &items,
                                        &after, &data) == Success &&
                     type != None;
    if (data) XFree(data);
    return has;
}

// The client window at or below w, breadth first; w itself when none has WM_STATE.
Window ClientOf(Display* d, Window w) {
    const Atom wmState = XInternAtom(d, "WM_STATE", False);
    std::vector<Window> level{w};
    while (!level.empty()) {
        std::vector<Window> next;
        for (Window at : level) {
            if (HasProperty(d, at, wmState)) return at;
            Window root = 0, parent = 0, *children = nullptr;
            unsigned count = 0;
            if (!XQueryTree(d, at, &root, &parent, &children, &count)) continue;
            next.insert(next.end(), children, children + count);
            if (children) XFree(children);
        }
        level.swap(next);
    }
    return w;
}

std::string TitleOf(Display* d, Window w) {
    const Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(d, w, netName, 0, 1024, False, utf8, &type, &format, &items, &after, &data) ==
            Success &&
        type == utf8 && format == 8 && data) {
        title.assign(reinterpret_cast<const char*>(data), items);
    } else {
        // WM_NAME is Latin-1 (or compound text, read as it comes): Latin-1 turned into UTF-8.
        XTextProperty text{};
        if (XGetWMName(d, w, &text) && text.value) {
            for (unsigned long i = 0; i < text.nitems; ++i) {
                const unsigned char c = text.value[i];
                if (c < 0x80) {
                    title += static_cast<char>(c);
                } else {
                    title += static_cast<char>(0xC0 | (c >> 6));
                    title += static_cast<char>(0x80 | (c & 0x3F));
                }
            }
            XFree(text.value);
        }
    }
    if (data) XFree(data);
    return title;
}

int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

WindowPick PickWindowTitle(std::string& title, std::string& error) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        error = "picking a window needs an X display";
        return WindowPick::Failed;
    }
    // A window that goes while it is looked at reads as one without a title.
    XErrorHandler previous = XSetErrorHandler(IgnoreError);
    const Window root = DefaultRootWindow(d);
    const Cursor crosshair = XCreateFontCursor(d, XC_crosshair);
    WindowPick result = WindowPick::Failed;
    if (XGrabPointer(d, root, False, ButtonPressMask | ButtonReleaseMask, GrabModeAsync, GrabModeAsync, None,
                     crosshair, CurrentTime) != GrabSuccess) {
        error = "another program holds the mouse";
    } else if (XGrabKeyboard(d, root, False, GrabModeAsync, GrabModeAsync, CurrentTime) != GrabSuccess) {
        error = "another program holds the keyboard";
        XUngrabPointer(d, CurrentTime);
    } else {
        Window picked = 0;
        bool pressed = false;
        for (;;) {
            XEvent ev;
            XNextEvent(d, &ev);
            if (ev.type == KeyPress && XLookupKeysym(&ev.xkey, 0) == XK_Escape) {
                result = WindowPick::Cancelled;
                break;
            }
            if (ev.type == ButtonPress && !pressed) {
                pressed = true;
                picked = ev.xbutton.subwindow;
            } else if (ev.type == ButtonRelease && pressed) {
                // Taken at the release, so no half of the click reaches the window below.
                result = WindowPick::Picked;
                break;
            }
        }
        XUngrabKeyboard(d, CurrentTime);
        XUngrabPointer(d, CurrentTime);
        if (result == WindowPick::Picked)
            title = picked != 0 ? TitleOf(d, ClientOf(d, picked)) : std::string();
    }
    XFreeCursor(d, crosshair);
    XSync(d, False);
    XSetErrorHandler(previous);
    XCloseDisplay(d);
    return result;
}

}  // namespace qv
