// The Xlib side of the X11 desktop (see x11_connection.h): properties read, EWMH requests sent.
#include "platform/host/x11_connection.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <X11/Xlib-xcb.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "dos/ansi_unicode.h"

namespace qv {

namespace {

// Until Qt sets its own, an unchecked request's error (a window that vanished) is never fatal.
// No result depends on this handler: the requests whose errors matter are XCB checked requests,
// whose errors come back to their caller whatever handler the process has (Qt replaces it).
int IgnoreXError(::Display*, XErrorEvent*) {
    return 0;
}

constexpr long kSourcePager = 2;  // EWMH source indication: a pager or tool acting for the user
constexpr long kStateRemove = 0;
constexpr long kStateAdd = 1;

}  // namespace

std::unique_ptr<X11Connection> X11Connection::Open(const char* displayName, std::string& error) {
    ::Display* d = XOpenDisplay(displayName);
    if (!d) {
        const char* name = displayName ? displayName : XDisplayName(nullptr);
        error = std::string("cannot open the X display ") + (name && *name ? name : "(DISPLAY is not set)");
        return nullptr;
    }
    XSetErrorHandler(IgnoreXError);
    return std::unique_ptr<X11Connection>(new X11Connection(d));
}

X11Connection::X11Connection(_XDisplay* display)
    : display_(display),
      atoms_(X11Atoms::Intern(display)),
      table_(std::make_unique<X11WindowTable>(display, atoms_)) {}

X11Connection::~X11Connection() {
    table_.reset();
    XCloseDisplay(display_);
}

std::string X11Connection::Name() const {
    return DisplayString(display_);
}

int X11Connection::ScreenWidth() const {
    return DisplayWidth(display_, DefaultScreen(display_));
}
int X11Connection::ScreenHeight() const {
    return DisplayHeight(display_, DefaultScreen(display_));
}

void X11Connection::Sync() const {
    XSync(display_, False);
}

std::int64_t X11Connection::NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool X11Connection::Lost() const {
    return xcb_connection_has_error(XGetXCBConnection(display_)) != 0;
}

bool X11Connection::CheckLost() const {
    if (!Lost()) return false;
    if (onLost_) onLost_();
    return true;
}

bool X11Connection::AwaitEvent(int ms, int alsoFd) const {
    if (CheckLost()) return false;
    XFlush(display_);
    if (XEventsQueued(display_, QueuedAlready) > 0) return true;
    pollfd fds[2] = {{ConnectionNumber(display_), POLLIN, 0}, {alsoFd, POLLIN, 0}};
    poll(fds, alsoFd >= 0 ? 2 : 1, ms);
    return !CheckLost();
}

const X11WindowTable::Window* X11Connection::Find(XWindowId w) const {
    TakeWindowEvents();
    return table_->Find(w);
}

std::vector<XWindowId> X11Connection::ClientsTopFirst() const {
    TakeWindowEvents();
    return table_->ClientsTopFirst();
}

XWindowId X11Connection::ActiveWindow() const {
    TakeWindowEvents();
    return table_->ActiveWindow();
}

bool X11Connection::HasFocus(XWindowId w) const {
    ::Window focus = 0;
    int revert = 0;
    XGetInputFocus(display_, &focus, &revert);
    // The focus may sit in a child of the client (a toolkit's focus window).
    while (focus != 0 && focus != PointerRoot && focus != DefaultRootWindow(display_)) {
        if (focus == w) return true;
        ::Window root = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display_, focus, &root, &parent, &children, &count)) return false;
        if (children) XFree(children);
        focus = parent;
    }
    return false;
}

std::vector<XWindowId> X11Connection::HiddenByUs() const {
    TakeWindowEvents();
    return table_->HiddenByUs();
}

bool X11Connection::HiddenAt(XWindowId w, Rect& out) const {
    const X11WindowTable::Window* window = Find(w);
    if (!window || !window->hiddenByUs) return false;
    out = window->hiddenAt;
    return true;
}

void X11Connection::MarkHidden(XWindowId w, const Rect* where) {
    if (Find(w)) table_->MarkHidden(w, where);
}

unsigned X11Connection::Changes(XWindowId w) const {
    const X11WindowTable::Window* window = Find(w);
    return window ? window->changes : 0;
}

bool X11Connection::Exists(XWindowId w) const {
    return Find(w) != nullptr;
}

bool X11Connection::TitleUtf8(XWindowId w, std::string& out) const {
    out.clear();
    const X11WindowTable::Window* window = Find(w);
    if (!window) return false;
    out = window->title;
    return true;
}

bool X11Connection::SetTitleUtf8(XWindowId w, std::string_view title) {
    if (!Exists(w)) return false;
    XChangeProperty(display_, w, atoms_.wmName, atoms_.utf8String, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
    XFlush(display_);
    table_->Touch(w);
    return true;
}

std::string X11Connection::ClassName(XWindowId w) const {
    XClassHint hint{};
    std::string name;
    if (XGetClassHint(display_, w, &hint)) {
        if (hint.res_class) name = hint.res_class;
        // Both strings are Xlib's allocations and belong to the caller, so the name is copied
        // before they are freed.
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    return name;
}

bool X11Connection::OuterRect(XWindowId w, Rect& out) const {
    const X11WindowTable::Window* window = Find(w);
    if (!window) return false;
    out = window->outer;
    return true;
}

XWindowState X11Connection::State(XWindowId w) const {
    const X11WindowTable::Window* window = Find(w);
    return window ? window->state : XWindowState{};
}

std::uint32_t X11Connection::Pid(XWindowId w) const {
    const X11WindowTable::Window* window = Find(w);
    return window ? window->pid : 0;
}

XWindowId X11Connection::TransientFor(XWindowId w) const {
    const X11WindowTable::Window* window = Find(w);
    return window ? window->transientFor : 0;
}

// The event names window w but is delivered to the root, where the substructure masks bring it to
// the window manager. The flush matters because Xlib would otherwise hold the request in its
// buffer.
void X11Connection::SendToRoot(XWindowId w, Atom messageType, const long (&data)[5]) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = messageType;
    e.xclient.format = 32;
    for (int i = 0; i < 5; ++i) e.xclient.data.l[i] = data[i];
    XSendEvent(display_, DefaultRootWindow(display_), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(display_);
}

void X11Connection::MoveResize(XWindowId w, const Rect& outer) {
    // North-west gravity: x and y place the frame's outer corner; the size is the client's.
    constexpr long kNorthWest = 1;
    constexpr long kAllFour = 0xF << 8;
    const X11WindowTable::Window* window = Find(w);
    if (!window) return;
    const long* e = window->extents;
    const long b = 2L * window->border;
    const long width = std::max<long>(1, outer.right - outer.left - e[0] - e[1] - b);
    const long height = std::max<long>(1, outer.bottom - outer.top - e[2] - e[3] - b);
    if (!HasWindowManager()) {  // nobody to ask: the window is placed as asked
        XMoveResizeWindow(display_, w, outer.left, outer.top, static_cast<unsigned>(width),
                          static_cast<unsigned>(height));
        XFlush(display_);
        return;
    }
    SendToRoot(w, atoms_.moveResize,
               {kNorthWest | kAllFour | (kSourcePager << 12), outer.left, outer.top, width, height});
}

void X11Connection::Activate(XWindowId w) {
    if (!HasWindowManager()) {  // nobody to ask: raised, and the focus given to it
        XRaiseWindow(display_, w);
        XSetInputFocus(display_, w, RevertToPointerRoot, CurrentTime);
        XFlush(display_);
        return;
    }
    SendToRoot(w, atoms_.activeWindow, {kSourcePager, CurrentTime, 0, 0, 0});
}

void X11Connection::Close(XWindowId w) {
    if (!HasWindowManager()) {  // the program is asked itself, as a manager would ask it
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(display_, w, False, NoEventMask, &e);
        XFlush(display_);
        return;
    }
    SendToRoot(w, atoms_.closeWindow, {CurrentTime, kSourcePager, 0, 0, 0});
}

void X11Connection::Iconify(XWindowId w) {
    XIconifyWindow(display_, w, DefaultScreen(display_));
    XFlush(display_);
}

// XWithdrawWindow also sends the root a made-up unmap notice, so the window manager lets go of a
// window that was already unmapped because it was iconic. Map brings it back.
void X11Connection::Withdraw(XWindowId w) {
    XWithdrawWindow(display_, w, DefaultScreen(display_));
    XFlush(display_);
}

void X11Connection::Map(XWindowId w) {
    XMapWindow(display_, w);
    XFlush(display_);
}

void X11Connection::ChangeState(XWindowId w, long action, Atom first, Atom second) {
    SendToRoot(w, atoms_.netWmState,
               {action, static_cast<long>(first), static_cast<long>(second), kSourcePager, 0});
}

void X11Connection::SetMaximized(XWindowId w, bool maximized) {
    ChangeState(w, maximized ? kStateAdd : kStateRemove, atoms_.maxVert, atoms_.maxHorz);
}

void X11Connection::SetDemandsAttention(XWindowId w, bool on) {
    ChangeState(w, on ? kStateAdd : kStateRemove, atoms_.demandsAttention, 0);
}

// Volume 0 is relative to the user's setting, so the bell rings at its base volume.
void X11Connection::Bell() {
    XBell(display_, 0);
    XFlush(display_);
}

bool X11Connection::GrabBreakKey() {
    const std::uint16_t locks[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};
    xcb_connection_t* c = XGetXCBConnection(display_);
    const auto root = static_cast<xcb_window_t>(DefaultRootWindow(display_));
    std::vector<xcb_void_cookie_t> asked;
    for (KeySym sym : {static_cast<KeySym>(XK_Pause), static_cast<KeySym>(XK_Break)}) {
        const KeyCode code = XKeysymToKeycode(display_, sym);
        if (code == 0 ||
            std::find(breakKeycodes_.begin(), breakKeycodes_.end(), code) != breakKeycodes_.end())
            continue;
        breakKeycodes_.push_back(code);
        for (std::uint16_t lock : locks)
            asked.push_back(xcb_grab_key_checked(c, 0, root, XCB_MOD_MASK_CONTROL | lock, code,
                                                 XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    }
    // Another client's grab of the same key is BadAccess, reported to this request alone.
    bool granted = !breakKeycodes_.empty();
    for (xcb_void_cookie_t cookie : asked)
        if (xcb_generic_error_t* error = xcb_request_check(c, cookie)) {
            granted = false;
            std::free(error);
        }
    if (!granted) {  // none of the half that was had, so a later try asks for all of it again
        for (unsigned char code : breakKeycodes_) xcb_ungrab_key(c, code, root, XCB_MOD_MASK_ANY);
        breakKeycodes_.clear();
        xcb_flush(c);
    }
    return granted;
}

int X11Connection::FileDescriptor() const {
    return ConnectionNumber(display_);
}

}  // namespace qv
