// qv_test_windows: the X11 tests' other program. Opens one top-level window per title given
// (UTF-8), 200x150 each, and writes one line to standard output for each thing that happens to
// them: "mapped TITLE" once shown, "close TITLE" when the window manager asks it to close (the
// window then goes), and it exits when its last window has gone.
// --no-pid leaves _NET_WM_PID off, as some X clients do.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

Window OpenWindow(Display* d, const std::string& title, bool withPid, Atom deleteAtom) {
    Window w =
        XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 200, 150, 0, 0, WhitePixel(d, DefaultScreen(d)));
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    XChangeProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
    XStoreName(d, w, title.c_str());
    XClassHint hint{const_cast<char*>("qv_test_windows"), const_cast<char*>("QvTestWindows")};
    XSetClassHint(d, w, &hint);
    if (withPid) {
        const unsigned long pid = static_cast<unsigned long>(getpid());
        XChangeProperty(d, w, XInternAtom(d, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&pid), 1);
    }
    Atom protocols[] = {deleteAtom};
    XSetWMProtocols(d, w, protocols, 1);
    XSelectInput(d, w, StructureNotifyMask);
    XMapWindow(d, w);
    return w;
}

}  // namespace

int main(int argc, char** argv) {
    setvbuf(stdout, nullptr, _IOLBF, 0);
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "qv_test_windows: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreXError);
    bool withPid = true;
    const Atom deleteAtom = XInternAtom(d, "WM_DELETE_WINDOW", False);
    const Atom protocolsAtom = XInternAtom(d, "WM_PROTOCOLS", False);
    std::map<Window, std::string> titles;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no-pid") == 0)
            withPid = false;
        else
            titles[OpenWindow(d, argv[i], withPid, deleteAtom)] = argv[i];
    }
    while (!titles.empty()) {
        XEvent e;
        XNextEvent(d, &e);
        auto it = titles.find(e.xany.window);
        if (it == titles.end()) continue;
        if (e.type == MapNotify) {
            std::printf("mapped %s\n", it->second.c_str());
        } else if (e.type == ClientMessage && e.xclient.message_type == protocolsAtom &&
                   static_cast<Atom>(e.xclient.data.l[0]) == deleteAtom) {
            std::printf("close %s\n", it->second.c_str());
            XDestroyWindow(d, it->first);
            titles.erase(it);
            XFlush(d);
        }
    }
    XCloseDisplay(d);
    return 0;
}
