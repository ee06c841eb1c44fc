// Recording the X server's input through RECORD (see x11_input_record.h).
#include "platform/host/x11_input_record.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/Xutil.h>
#include <X11/extensions/record.h>
#include <X11/keysym.h>

#include "platform/host/x11_key_symbols.h"
#include "platform/virtual_keys.h"

namespace qv {

namespace {

// The character a keysym types (the reverse of X11Input::KeysymOfCharacter); 0 for none.
char32_t CharacterOfKeysym(KeySym sym) {
    if ((sym >= 0x20 && sym <= 0x7E) || (sym >= 0xA0 && sym <= 0xFF)) return static_cast<char32_t>(sym);
    if ((sym & 0xFF000000u) == 0x01000000u) {
        const auto code = static_cast<char32_t>(sym & 0x00FFFFFFu);
        return code < 0x20 || (code >= 0x7F && code < 0xA0) ? 0 : code;
    }
    if (sym == XK_EuroSign) return 0x20AC;
    return 0;
}

bool IsLetterKeysym(KeySym sym) {
    KeySym lower = 0, upper = 0;
    XConvertCase(sym, &lower, &upper);
    return lower != upper;
}

}  // namespace

std::unique_ptr<X11InputRecord> X11InputRecord::Start(const char* displayName, std::string& error) {
    Display* control = XOpenDisplay(displayName);
    Display* data = control ? XOpenDisplay(displayName) : nullptr;
    if (!data) {
        if (control) XCloseDisplay(control);
        error = "cannot open the display";
        return nullptr;
    }
    int major = 0, minor = 0;
    if (!XRecordQueryVersion(control, &major, &minor)) {
        XCloseDisplay(data);
        XCloseDisplay(control);
        error = "the X server has no RECORD extension";
        return nullptr;
    }
    XRecordRange* range = XRecordAllocRange();
    range->device_events.first = KeyPress;
    range->device_events.last = ButtonRelease;
    XRecordClientSpec clients = XRecordAllClients;
    const XRecordContext context = XRecordCreateContext(control, 0, &clients, 1, &range, 1);
    XFree(range);
    XSync(control, False);
    std::unique_ptr<X11InputRecord> record(new X11InputRecord(control, data, context));
    if (!context ||
        !XRecordEnableContextAsync(data, context, reinterpret_cast<XRecordInterceptProc>(Intercept),
                                   reinterpret_cast<XPointer>(record.get()))) {
        error = "the X server refused to record its input";
        return nullptr;
    }
    // The locks as they are now; the stream tells of every later change.
    XkbStateRec state{};
    XkbGetState(control, XkbUseCoreKbd, &state);
    record->capsLock_ = (state.locked_mods & LockMask) != 0;
    record->numLock_ = (state.locked_mods & XkbKeysymToModifiers(control, XK_Num_Lock)) != 0;
    return record;
}

X11InputRecord::X11InputRecord(Display* control, Display* data, unsigned long context)
    : control_(control), data_(data), context_(context) {}

X11InputRecord::~X11InputRecord() {
    if (context_) {
        XRecordDisableContext(control_, context_);
        XRecordFreeContext(control_, context_);
        XSync(control_, False);
    }
    XCloseDisplay(data_);
    XCloseDisplay(control_);
}

int X11InputRecord::FileDescriptor() const {
    return ConnectionNumber(data_);
}

void X11InputRecord::Intercept(char* closure, void* raw) {
    auto* self = reinterpret_cast<X11InputRecord*>(closure);
    auto* d = static_cast<XRecordInterceptData*>(raw);
    if (d->category == XRecordFromServer && d->data_len * 4 >= sizeof(xEvent)) {
        const auto* ev = reinterpret_cast<const xEvent*>(d->data);
        XRecordedInput in;
        switch (ev->u.u.type & 0x7F) {
            case KeyPress:
                in.kind = XRecordedInput::KeyDown;
                break;
            case KeyRelease:
                in.kind = XRecordedInput::KeyUp;
                break;
            case ButtonPress:
                in.kind = XRecordedInput::ButtonDown;
                break;
            default:
                in.kind = XRecordedInput::ButtonUp;
                break;
        }
        in.code = ev->u.u.detail;
        in.x = ev->u.keyButtonPointer.rootX;
        in.y = ev->u.keyButtonPointer.rootY;
        in.timeMs = static_cast<std::uint32_t>(d->server_time);
        self->taken_.push_back(in);
    }
    XRecordFreeData(d);
}

void X11InputRecord::Take(std::vector<XRecordedInput>& out) {
    XRecordProcessReplies(data_);
    out.insert(out.end(), taken_.begin(), taken_.end());
    taken_.clear();
}

XTypedKey X11InputRecord::Read(const XRecordedInput& key) {
    XTypedKey typed;
    const auto code = static_cast<KeyCode>(key.code);
    const KeySym base = XkbKeycodeToKeysym(control_, code, 0, 0);
    const bool down = key.kind == XRecordedInput::KeyDown;
    bool* held = nullptr;
    switch (base) {
        case XK_Shift_L:
            held = &shiftL_;
            break;
        case XK_Shift_R:
            held = &shiftR_;
            break;
        case XK_Control_L:
            held = &ctrlL_;
            break;
        case XK_Control_R:
            held = &ctrlR_;
            break;
        case XK_Alt_L:
        case XK_Meta_L:
            held = &altL_;
            break;
        case XK_Alt_R:
        case XK_Meta_R:
            held = &altR_;
            break;
        default:
            break;
    }
    typed.kind = XTypedKey::Modifier;
    if (held) {
        *held = down;
        return typed;
    }
    if (base == XK_Caps_Lock || base == XK_Num_Lock) {
        if (down)
            (base == XK_Caps_Lock ? capsLock_ : numLock_) = !(base == XK_Caps_Lock ? capsLock_ : numLock_);
        return typed;
    }
    if (!down || base == XK_Scroll_Lock || base == XK_ISO_Level3_Shift || base == XK_Super_L ||
        base == XK_Super_R || base == XK_Mode_switch)
        return typed;
    typed.ctrl = ctrlL_ || ctrlR_;
    typed.alt = altL_ || altR_;
    typed.shift = shiftL_ || shiftR_;
    if ((base == XK_Pause || base == XK_Break) && typed.ctrl) {
        typed.kind = XTypedKey::Break;
        return typed;
    }
    // The level Shift picks; Num Lock turns it over on the keypad, Caps Lock on letters.
    bool shifted = typed.shift;
    if (IsKeypadKey(XkbKeycodeToKeysym(control_, code, 0, 1)) && numLock_) shifted = !shifted;
    KeySym sym = XkbKeycodeToKeysym(control_, code, 0, shifted ? 1 : 0);
    if (sym == NoSymbol) sym = base;
    if (capsLock_ && IsLetterKeysym(sym)) {
        KeySym lower = 0, upper = 0;
        XConvertCase(sym, &lower, &upper);
        sym = sym == lower ? upper : lower;
    }
    if (const char32_t c = CharacterOfKeysym(sym); c != 0) {
        typed.kind = XTypedKey::Character;
        typed.character = c;
        return typed;
    }
    const VirtualKeyOfX vk = VirtualKeyOfKeysym(sym);
    typed.kind = vk.vk != 0 ? XTypedKey::Named : XTypedKey::Unknown;
    typed.vk = vk.vk;
    return typed;
}

}  // namespace qv
