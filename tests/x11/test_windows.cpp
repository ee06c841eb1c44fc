// qv_test_windows: the X11 tests' other program. Opens one top-level window per title given
// (UTF-8), 200x150 each, and writes one line to standard output for each thing that happens to
// them:
//   mapped TITLE          once shown
//   focus TITLE           it takes the input focus ("unfocus TITLE": it loses it)
//   button TITLE N X Y    button N pressed in it, the pointer at (X, Y) on the screen
//   key TITLE CODE STATE SYM  a key that is no modifier pressed in it: its keycode, the modifier
//                         mask (the layout's group in bits 13-14) and the keysym looked up
//                         (hexadecimal), the keymap's changes followed
//   close TITLE           the window manager asks it to close (the window then goes)
// and it exits when its last window has gone.
// --no-pid leaves _NET_WM_PID off, as some X clients do.
// --press TITLE KEY opens nothing: it waits for the window titled TITLE, asks the window manager
// to activate it, and once it has the focus presses KEY there through XTest (X keysym names: Return,
// Escape, Right…, or a chord such as Alt_L+f), writes "pressed TITLE", exits.
// --answer TITLE KEY does the same for a window the key closes, pressing again while it stays:
// "answered TITLE".
// --type TITLE TEXT does the same with a text to type (printable ASCII, \n for Return): "typed TITLE".
// --grabbed-keys TITLE KEYS... opens the window TITLE and, each time another client grabs the
// keyboard from it ("grab TITLE"), presses the next KEYS there (chords separated by spaces, such
// as "F1 b" or "Shift_L+a"); it exits once the grab after the last KEYS has ended ("ungrab TITLE").
// Outside this mode too, a grab taken or ended while a window has the focus writes "grab TITLE"
// or "ungrab TITLE" instead of "unfocus" and "focus".
// --grab opens nothing: it grabs the keyboard, writes "grabbed" and holds it until it is killed.
// --try-grab opens nothing: it tries to grab the keyboard and lets go at once; it writes "free"
// (exit status 0) or "held" (1) when another client holds a grab.
// --lights opens nothing: it writes the keyboard's lights as XKB names them ("Caps Lock 1 Num Lock 0
// Scroll Lock 1") and exits.
// --keymap opens nothing: it writes the keyboard map, one line per keycode with its keysyms.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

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
    XSelectInput(d, w, StructureNotifyMask | FocusChangeMask | ButtonPressMask | KeyPressMask);
    XMapWindow(d, w);
    return w;
}

// A property's bytes (format-32 items arrive as longs); empty when it is missing.
std::string Property(Display* d, Window w, const char* name, Atom type) {
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string bytes;
    if (XGetWindowProperty(d, w, XInternAtom(d, name, False), 0, 4096, False, type, &actual, &format, &count,
                           &after, &data) == Success &&
        data) {
        bytes.assign(reinterpret_cast<char*>(data), format == 32 ? count * sizeof(long) : count);
        XFree(data);
    }
    return bytes;
}

std::string TitleOf(Display* d, Window w) {
    return Property(d, w, "_NET_WM_NAME", XInternAtom(d, "UTF8_STRING", False));
}

std::vector<Window> Windows(Display* d, const char* rootProperty) {
    const std::string bytes = Property(d, DefaultRootWindow(d), rootProperty, XA_WINDOW);
    std::vector<Window> out(bytes.size() / sizeof(Window));
    if (!out.empty()) std::memcpy(out.data(), bytes.data(), out.size() * sizeof(Window));
    return out;
}

Window ActiveWindow(Display* d) {
    const std::vector<Window> active = Windows(d, "_NET_ACTIVE_WINDOW");
    return active.empty() ? 0 : active.front();
}

// The client window titled title, 0 when there is none.
Window Find(Display* d, const std::string& title) {
    for (Window w : Windows(d, "_NET_CLIENT_LIST"))
        if (TitleOf(d, w) == title) return w;
    return 0;
}

void Activate(Display* d, Window w) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "_NET_ACTIVE_WINDOW", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = 2;  // a tool acting for the user
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(d);
}

// Whether the X input focus is on w or inside it: the window manager names the active window
// a moment before the focus moves there, and keys go where the focus is.
bool HoldsInputFocus(Display* d, Window w) {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(d, &focus, &revert);
    for (int depth = 0; focus != 0 && focus != PointerRoot && depth < 64; ++depth) {
        if (focus == w) return true;
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(d, focus, &root, &parent, &children, &count)) return false;
        if (children) XFree(children);
        if (parent == root) return false;
        focus = parent;
    }
    return false;
}

// Waits up to twenty seconds for the window titled title to have the focus, asking the window
// manager for it now and then (another window may be still being mapped).
bool WaitUntilActive(Display* d, const std::string& title) {
    for (int tries = 0; tries < 2000; ++tries) {
        const Window active = ActiveWindow(d);
        if (active != 0 && TitleOf(d, active) == title && HoldsInputFocus(d, active)) {
            // A window may take the focus a moment before it takes keys.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            return true;
        }
        if (const Window w = Find(d, title); w != 0 && tries % 50 == 0) Activate(d, w);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::fprintf(stderr, "qv_test_windows: %s never had the focus\n", title.c_str());
    return false;
}

// Keys held down in order and let go in reverse: "Alt_L+f" is Alt+F.
bool PressChord(Display* d, const std::string& chord) {
    std::vector<KeyCode> keys;
    for (std::size_t at = 0; at <= chord.size();) {
        std::size_t plus = chord.find('+', at + 1);
        if (plus == std::string::npos) plus = chord.size();
        const std::string name = chord.substr(at, plus - at);
        const KeyCode key = XKeysymToKeycode(d, XStringToKeysym(name.c_str()));
        if (key == 0) {
            std::fprintf(stderr, "qv_test_windows: no key %s\n", name.c_str());
            return false;
        }
        keys.push_back(key);
        at = plus + 1;
    }
    for (KeyCode k : keys) XTestFakeKeyEvent(d, k, True, CurrentTime);
    for (auto k = keys.rbegin(); k != keys.rend(); ++k) XTestFakeKeyEvent(d, *k, False, CurrentTime);
    XFlush(d);
    return true;
}

// Types printable ASCII and line breaks (Return), with Shift where the keymap puts a character.
bool TypeText(Display* d, const std::string& text) {
    const KeyCode shift = XKeysymToKeycode(d, XK_Shift_L);
    for (const char c : text) {
        const KeySym sym = c == '\n' ? XK_Return : static_cast<KeySym>(static_cast<unsigned char>(c));
        const KeyCode key = XKeysymToKeycode(d, sym);
        if (key == 0) {
            std::fprintf(stderr, "qv_test_windows: no key types '%c'\n", c);
            return false;
        }
        const bool shifted = XkbKeycodeToKeysym(d, key, 0, 0) != sym;
        if (shifted) XTestFakeKeyEvent(d, shift, True, CurrentTime);
        XTestFakeKeyEvent(d, key, True, CurrentTime);
        XTestFakeKeyEvent(d, key, False, CurrentTime);
        if (shifted) XTestFakeKeyEvent(d, shift, False, CurrentTime);
        XSync(d, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Chords one after another: "F1 b" presses F1, then b.
bool PressChords(Display* d, const std::string& chords) {
    for (std::size_t at = 0; at < chords.size();) {
        std::size_t space = chords.find(' ', at);
        if (space == std::string::npos) space = chords.size();
        if (space > at && !PressChord(d, chords.substr(at, space - at))) return false;
        XSync(d, False);
        at = space + 1;
    }
    return true;
}

bool TryGrab(Display* d) {
    return XGrabKeyboard(d, DefaultRootWindow(d), False, GrabModeAsync, GrabModeAsync, CurrentTime) ==
           GrabSuccess;
}

int TryGrabOnce(Display* d) {
    const bool free = TryGrab(d);
    if (free) XUngrabKeyboard(d, CurrentTime);
    XSync(d, False);
    std::printf(free ? "free\n" : "held\n");
    return free ? 0 : 1;
}

int HoldGrab(Display* d) {
    if (!TryGrab(d)) {
        std::fprintf(stderr, "qv_test_windows: the keyboard is grabbed already\n");
        return 1;
    }
    XSync(d, False);
    std::printf("grabbed\n");
    for (;;) pause();
}

int PressWhenActive(Display* d, const std::string& title, const std::string& chord) {
    if (!WaitUntilActive(d, title) || !PressChord(d, chord)) return 1;
    std::printf("pressed %s\n", title.c_str());
    return 0;
}

// For a window that the key closes (a box answered by it): presses again, as a person would,
// while the window is still there with the focus a while after the key, since on a busy machine
// a window can hold the focus a moment before its widgets take keys. "answered TITLE".
int AnswerWhenActive(Display* d, const std::string& title, const std::string& chord) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (!WaitUntilActive(d, title) || !PressChord(d, chord)) return 1;
        for (int waited = 0; waited < 150; ++waited) {
            if (Find(d, title) == 0) {
                std::printf("answered %s\n", title.c_str());
                return 0;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    std::fprintf(stderr, "qv_test_windows: %s did not close on %s\n", title.c_str(), chord.c_str());
    return 1;
}

int TypeWhenActive(Display* d, const std::string& title, const std::string& text) {
    if (!WaitUntilActive(d, title) || !TypeText(d, text)) return 1;
    std::printf("typed %s\n", title.c_str());
    return 0;
}

void PrintKey(const std::string& title, XKeyEvent& key) {
    char text[16];
    KeySym sym = NoSymbol;
    XLookupString(&key, text, sizeof text, &sym, nullptr);
    if (sym == NoSymbol || IsModifierKey(sym)) return;
    std::printf("key %s %u %x %lx\n", title.c_str(), key.keycode, key.state, static_cast<unsigned long>(sym));
}

int PrintLights(Display* d) {
    const char* sep = "";
    for (const char* name : {"Caps Lock", "Num Lock", "Scroll Lock"}) {
        Bool on = False;
        if (!XkbGetNamedIndicator(d, XInternAtom(d, name, False), nullptr, &on, nullptr, nullptr)) {
            std::fprintf(stderr, "qv_test_windows: the keyboard has no %s light\n", name);
            return 1;
        }
        std::printf("%s%s %d", sep, name, on ? 1 : 0);
        sep = " ";
    }
    std::printf("\n");
    return 0;
}

int PrintKeymap(Display* d) {
    int first = 0, last = 0, perKey = 0;
    XDisplayKeycodes(d, &first, &last);
    KeySym* map = XGetKeyboardMapping(d, static_cast<KeyCode>(first), last - first + 1, &perKey);
    if (!map) return 1;
    for (int k = first; k <= last; ++k) {
        std::printf("%d", k);
        for (int i = 0; i < perKey; ++i)
            std::printf(" %lx", static_cast<unsigned long>(map[(k - first) * perKey + i]));
        std::printf("\n");
    }
    XFree(map);
    return 0;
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
    if (argc == 2 && std::strcmp(argv[1], "--lights") == 0) return PrintLights(d);
    if (argc == 2 && std::strcmp(argv[1], "--keymap") == 0) return PrintKeymap(d);
    if (argc == 4 && std::strcmp(argv[1], "--press") == 0) return PressWhenActive(d, argv[2], argv[3]);
    if (argc == 4 && std::strcmp(argv[1], "--answer") == 0) return AnswerWhenActive(d, argv[2], argv[3]);
    if (argc == 4 && std::strcmp(argv[1], "--type") == 0) return TypeWhenActive(d, argv[2], argv[3]);
    if (argc == 2 && std::strcmp(argv[1], "--grab") == 0) return HoldGrab(d);
    if (argc == 2 && std::strcmp(argv[1], "--try-grab") == 0) return TryGrabOnce(d);
    std::map<Window, std::string> titles;
    std::vector<std::string> grabbedKeys;  // --grabbed-keys: what to press at each grab
    std::size_t grabs = 0;
    if (argc >= 4 && std::strcmp(argv[1], "--grabbed-keys") == 0) {
        titles[OpenWindow(d, argv[2], withPid, deleteAtom)] = argv[2];
        grabbedKeys.assign(argv + 3, argv + argc);
        argc = 1;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no-pid") == 0)
            withPid = false;
        else
            titles[OpenWindow(d, argv[i], withPid, deleteAtom)] = argv[i];
    }
    while (!titles.empty()) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MappingNotify) {  // keys bound or unbound: look keys up in the new map
            XRefreshKeyboardMapping(&e.xmapping);
            continue;
        }
        auto it = titles.find(e.xany.window);
        if (it == titles.end()) continue;
        if (e.type == MapNotify) {
            std::printf("mapped %s\n", it->second.c_str());
        } else if (e.type == FocusOut && e.xfocus.mode == NotifyGrab) {
            std::printf("grab %s\n", it->second.c_str());
            if (grabs < grabbedKeys.size() && !PressChords(d, grabbedKeys[grabs++])) return 1;
        } else if (e.type == FocusIn && e.xfocus.mode == NotifyUngrab) {
            std::printf("ungrab %s\n", it->second.c_str());
            if (!grabbedKeys.empty() && grabs == grabbedKeys.size()) break;
        } else if (e.type == FocusIn) {
            std::printf("focus %s\n", it->second.c_str());
        } else if (e.type == FocusOut) {
            std::printf("unfocus %s\n", it->second.c_str());
        } else if (e.type == ButtonPress) {
            std::printf("button %s %u %d %d\n", it->second.c_str(), e.xbutton.button, e.xbutton.x_root,
                        e.xbutton.y_root);
        } else if (e.type == KeyPress) {
            PrintKey(it->second, e.xkey);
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
