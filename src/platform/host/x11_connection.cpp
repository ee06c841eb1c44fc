// The Xlib side of the X11 desktop (see x11_connection.h): properties read, EWMH requests sent.
#include "platform/host/x11_connection.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/ansi_unicode.h"

namespace qv {

namespace {

// The last X error, for nobody but a debugger: each caller checks its own result instead, so an
// error that comes in late for another request harms nothing.
std::atomic<int> lastXError{0};

// Xlib's default handler ends the process, so this one must stay installed for a vanished window
// to be survivable. Xlib ignores the return value.
int RecordXError(::Display*, XErrorEvent* event) {
    lastXError = event->error_code;
    return 0;
}

constexpr long kSourcePager = 2;  // EWMH source indication: a pager or tool acting for the user
// Action codes that open a _NET_WM_STATE message. Add and remove name the wanted end state, so
// repeating a request does not flip the window back.
constexpr long kStateRemove = 0;
constexpr long kStateAdd = 1;
constexpr long kIconicState = 3;  // WM_STATE values
constexpr long kNormalState = 1;

}  // namespace

// Atom numbers belong to one X server, so they are looked up once per connection and kept with it.
// False makes the server create a name it does not know yet, so a missing window manager feature
// shows as an absent property, not as a zero atom.
struct X11Connection::Atoms {
    Atom clientListStacking, activeWindow, wmName, utf8String, wmState, netWmState, maxVert, maxHorz,
        demandsAttention, frameExtents, moveResize, closeWindow, wmPid, changeState;
    explicit Atoms(::Display* d)
        : clientListStacking(XInternAtom(d, "_NET_CLIENT_LIST_STACKING", False)),
          activeWindow(XInternAtom(d, "_NET_ACTIVE_WINDOW", False)),
          wmName(XInternAtom(d, "_NET_WM_NAME", False)),
          utf8String(XInternAtom(d, "UTF8_STRING", False)),
          wmState(XInternAtom(d, "WM_STATE", False)),
          netWmState(XInternAtom(d, "_NET_WM_STATE", False)),
          maxVert(XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_VERT", False)),
          maxHorz(XInternAtom(d, "_NET_WM_STATE_MAXIMIZED_HORZ", False)),
          demandsAttention(XInternAtom(d, "_NET_WM_STATE_DEMANDS_ATTENTION", False)),
          frameExtents(XInternAtom(d, "_NET_FRAME_EXTENTS", False)),
          moveResize(XInternAtom(d, "_NET_MOVERESIZE_WINDOW", False)),
          closeWindow(XInternAtom(d, "_NET_CLOSE_WINDOW", False)),
          wmPid(XInternAtom(d, "_NET_WM_PID", False)),
          changeState(XInternAtom(d, "WM_CHANGE_STATE", False)) {}
};

// Leaves error untouched on success. The error handler it installs is global to the process, not
// to this connection.
std::unique_ptr<X11Connection> X11Connection::Open(const char* displayName, std::string& error) {
    ::Display* d = XOpenDisplay(displayName);
    if (!d) {
        // XDisplayName(nullptr) reads $DISPLAY and gives an empty string when it is unset, which
        // the next line replaces with words.
        const char* name = displayName ? displayName : XDisplayName(nullptr);
        error = std::string("cannot open the X display ") + (name && *name ? name : "(DISPLAY is not set)");
        return nullptr;
    }
    XSetErrorHandler(RecordXError);
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<X11Connection>(new X11Connection(d));
}

X11Connection::X11Connection(_XDisplay* display)
    : display_(display), atoms_(std::make_unique<Atoms>(display)) {}

// Closing the connection also makes the server drop the key grabs made through it.
X11Connection::~X11Connection() {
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

// Waits until the server has handled every request sent so far, so their errors have arrived too.
// False keeps the events that came in queued instead of discarding them.
void X11Connection::Sync() const {
    XSync(display_, False);
}
void X11Connection::Sleep(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Reads at most 4096 items. A missing property, another type or format, or a window that is gone
// all give an empty list, so callers need only test the size.
std::vector<unsigned long> X11Connection::CardinalList(XWindowId w, Atom property, Atom type) const {
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> out;
    if (XGetWindowProperty(display_, w, property, 0, 4096, False, type, &actualType, &format, &count, &after,
                           &data) == Success &&
        data) {
        // Format-32 data arrives as longs, whatever the width of long.
        if (format == 32 && actualType == type) {
            const auto* values = reinterpret_cast<const unsigned long*>(data);
            out.assign(values, values + count);
        }
        // Xlib allocates the buffer even for a property with no items, so it is freed whether or
        // not the format fitted.
        XFree(data);
    }
    return out;
}

// The length counts 32-bit units, so up to 1024 * 4 = 4096 bytes are read. out changes only when
// the property has the wanted type and 8-bit format; an empty property still counts as found.
bool X11Connection::Utf8Property(XWindowId w, Atom property, Atom type, std::string& out) const {
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, w, property, 0, 1024, False, type, &actualType, &format, &count, &after,
                           &data) != Success)
        return false;
    const bool found = data && format == 8 && actualType == type;
    if (found) out.assign(reinterpret_cast<const char*>(data), count);
    if (data) XFree(data);
    return found;
}

std::vector<XWindowId> X11Connection::ClientsTopFirst() const {
    std::vector<unsigned long> list =
        CardinalList(DefaultRootWindow(display_), atoms_->clientListStacking, XA_WINDOW);
    std::reverse(list.begin(), list.end());  // the property lists bottom to top
    return list;
}

XWindowId X11Connection::ActiveWindow() const {
    std::vector<unsigned long> v = CardinalList(DefaultRootWindow(display_), atoms_->activeWindow, XA_WINDOW);
    return v.empty() ? 0 : v[0];
}

// Asks the server and waits for its reply, so the answer holds for that moment only: the window
// may go before the next request.
bool X11Connection::Exists(XWindowId w) const {
    XWindowAttributes attributes;
    return w != 0 && XGetWindowAttributes(display_, w, &attributes) != 0;
}

bool X11Connection::TitleUtf8(XWindowId w, std::string& out) const {
    out.clear();
    if (!Exists(w)) return false;
    if (Utf8Property(w, atoms_->wmName, atoms_->utf8String, out)) return true;
    // The older property is a fallback. A window with neither title still returns true, with out
    // empty, because false is kept for a window that is gone.
    std::string latin1;
    // The cast keeps bytes above 0x7F from turning negative where char is signed: 0xE9 is passed
    // on as 233, not -23.
    if (Utf8Property(w, XA_WM_NAME, XA_STRING, latin1))
        for (char c : latin1) AppendUtf8(out, static_cast<unsigned char>(c));
    return true;
}

// XChangeProperty has no reply to tell of a failure, hence the check beforehand. Only _NET_WM_NAME
// is written, the one TitleUtf8 prefers, so the new title reads back although WM_NAME keeps its
// old text.
bool X11Connection::SetTitleUtf8(XWindowId w, std::string_view title) {
    if (!Exists(w)) return false;
    XChangeProperty(display_, w, atoms_->wmName, atoms_->utf8String, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
    XFlush(display_);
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

// Fills extents in the order left, right, top, bottom. Without exactly four values all become 0,
// so callers may ignore the result and treat the window as frameless.
bool X11Connection::FrameExtents(XWindowId w, long (&extents)[4]) const {
    std::vector<unsigned long> v = CardinalList(w, atoms_->frameExtents, XA_CARDINAL);
    for (int i = 0; i < 4; ++i)
        extents[i] = v.size() == 4 ? static_cast<long>(v[static_cast<std::size_t>(i)]) : 0;
    return v.size() == 4;
}

// Takes the client's origin in root coordinates and widens it by the frame. A 400x300 client at
// (105, 230) with extents 5, 5, 30, 5 gives left 100, top 200, right 510, bottom 535.
bool X11Connection::OuterRect(XWindowId w, Rect& out) const {
    XWindowAttributes a;
    if (w == 0 || !XGetWindowAttributes(display_, w, &a)) return false;
    int x = 0, y = 0;
    ::Window child = 0;
    // The attributes' own x and y are relative to the parent, which is often the window manager's
    // frame, so the origin is translated to the root.
    if (!XTranslateCoordinates(display_, w, a.root, 0, 0, &x, &y, &child)) return false;
    long e[4];  // left, right, top, bottom
    FrameExtents(w, e);
    out = Rect{static_cast<std::int16_t>(x - e[0]), static_cast<std::int16_t>(y - e[2]),
               static_cast<std::int16_t>(x + a.width + e[1]), static_cast<std::int16_t>(y + a.height + e[3])};
    return true;
}

// A window without WM_STATE, or with the withdrawn value 0, stays unmanaged. An iconic window
// counts as managed as well.
XWindowState X11Connection::State(XWindowId w) const {
    XWindowState s;
    std::vector<unsigned long> wmState = CardinalList(w, atoms_->wmState, atoms_->wmState);
    if (!wmState.empty()) {
        s.iconic = static_cast<long>(wmState[0]) == kIconicState;
        s.managed = s.iconic || static_cast<long>(wmState[0]) == kNormalState;
    }
    bool vert = false, horz = false;
    for (unsigned long a : CardinalList(w, atoms_->netWmState, XA_ATOM)) {
        vert = vert || a == atoms_->maxVert;
        horz = horz || a == atoms_->maxHorz;
    }
    // The window manager keeps the two directions apart, so a window stretched only vertically is
    // not maximized.
    s.maximized = vert && horz;
    return s;
}

std::uint32_t X11Connection::Pid(XWindowId w) const {
    std::vector<unsigned long> v = CardinalList(w, atoms_->wmPid, XA_CARDINAL);
    return v.empty() ? 0 : static_cast<std::uint32_t>(v[0]);
}

XWindowId X11Connection::TransientFor(XWindowId w) const {
    ::Window owner = 0;
    return XGetTransientForHint(display_, w, &owner) ? owner : 0;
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

// The reverse of OuterRect: a rectangle of 100, 200, 510, 535 with extents 5, 5, 30, 5 asks for
// corner (100, 200) and client size 400x300.
void X11Connection::MoveResize(XWindowId w, const Rect& outer) {
    // North-west gravity: x and y place the frame's outer corner; the size is the client's.
    constexpr long kNorthWest = 1;
    // Bits 8 to 11 say that x, y, width and height are all given. With the gravity and the source
    // in bits 12 and up, the first word is 0x1 + 0xF00 + 0x2000 = 0x2F01.
    constexpr long kAllFour = 0xF << 8;
    long e[4];
    FrameExtents(w, e);
    // X windows cannot have a zero size, so a rectangle smaller than its frame still asks for one
    // pixel.
    const long width = std::max<long>(1, outer.right - outer.left - e[0] - e[1]);
    const long height = std::max<long>(1, outer.bottom - outer.top - e[2] - e[3]);
    SendToRoot(w, atoms_->moveResize,
               {kNorthWest | kAllFour | (kSourcePager << 12), outer.left, outer.top, width, height});
}

void X11Connection::Activate(XWindowId w) {
    SendToRoot(w, atoms_->activeWindow, {kSourcePager, CurrentTime, 0, 0, 0});
}

// This message carries the time first and the source second, the other way round from Activate. It
// is a request, which the client may answer with a question or refuse.
void X11Connection::Close(XWindowId w) {
    SendToRoot(w, atoms_->closeWindow, {CurrentTime, kSourcePager, 0, 0, 0});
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

// One message can carry two states, so both maximized directions change together. A second of 0
// means there is none.
void X11Connection::ChangeState(XWindowId w, long action, Atom first, Atom second) {
    SendToRoot(w, atoms_->netWmState,
               {action, static_cast<long>(first), static_cast<long>(second), kSourcePager, 0});
}

void X11Connection::SetMaximized(XWindowId w, bool maximized) {
    ChangeState(w, maximized ? kStateAdd : kStateRemove, atoms_->maxVert, atoms_->maxHorz);
}

void X11Connection::SetDemandsAttention(XWindowId w, bool on) {
    ChangeState(w, on ? kStateAdd : kStateRemove, atoms_->demandsAttention, 0);
}

// Volume 0 is relative to the user's setting, so the bell rings at its base volume.
void X11Connection::Bell() {
    XBell(display_, 0);
    XFlush(display_);
}

// A grab matches its modifiers exactly, so each key is grabbed four times: with neither lock, with
// either one and with both.
bool X11Connection::GrabBreakKey() {
    const unsigned int locks[] = {0, LockMask, Mod2Mask, LockMask | Mod2Mask};  // Caps Lock, Num Lock
    const ::Window root = DefaultRootWindow(display_);
    for (KeySym sym : {static_cast<KeySym>(XK_Pause), static_cast<KeySym>(XK_Break)}) {
        const KeyCode code = XKeysymToKeycode(display_, sym);
        // Code 0 means the keyboard lacks that keysym. Pause and Break often share one key, and
        // the second pass then skips it, leaving four grabs, not eight.
        if (code == 0 ||
            std::find(breakKeycodes_.begin(), breakKeycodes_.end(), code) != breakKeycodes_.end())
            continue;
        breakKeycodes_.push_back(code);
        // The async modes let keyboard and pointer events keep flowing after the grab fires; a
        // sync mode would freeze them until released.
        for (unsigned int lock : locks)
            XGrabKey(display_, code, ControlMask | lock, root, False, GrabModeAsync, GrabModeAsync);
    }
    // XGrabKey has no reply, so a refusal comes only as an X error. The record is cleared, Sync
    // brings in any error, and the earlier value is put back if none came.
    const int before = lastXError;
    lastXError = 0;
    Sync();
    const bool granted = lastXError == 0 && !breakKeycodes_.empty();
    if (lastXError == 0) lastXError = before;
    return granted;
}

int X11Connection::FileDescriptor() const {
    return ConnectionNumber(display_);
}

}  // namespace qv
