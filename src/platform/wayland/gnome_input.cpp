// Keys and the pointer on GNOME (see gnome_input.h).
#include "platform/wayland/gnome_input.h"

#include <xkbcommon/xkbcommon.h>
#include <QThread>

#include <algorithm>

#include "platform/wayland/wayland_client.h"

namespace qv {

namespace {

constexpr XKeysym kControlL = 0xffe3;
constexpr XKeysym kCapsLock = 0xffe5;
constexpr XKeysym kNumLock = 0xff7f;
constexpr XKeysym kKeyV = 'v';
// How long a window has to read the clipboard after Ctrl+V, before the clipboard may change again.
constexpr unsigned long kPasteReadMs = 200;
// How long the compositor has to make its keyboard, and so its keymap, at the session's start.
constexpr int kKeymapWaitMs = 1000;
// Evdev's button codes.
constexpr int kBtnLeft = 0x110, kBtnRight = 0x111, kBtnMiddle = 0x112;

std::string Utf8Of(XKeysym keysym) {
    char buffer[8] = {};
    const int n = xkb_keysym_to_utf8(static_cast<xkb_keysym_t>(keysym), buffer, sizeof buffer);
    return n > 1 ? std::string(buffer) : std::string();  // n counts the NUL
}

bool IsLetter(XKeysym keysym) {
    return xkb_keysym_to_lower(static_cast<xkb_keysym_t>(keysym)) !=
           xkb_keysym_to_upper(static_cast<xkb_keysym_t>(keysym));
}

}  // namespace

bool GnomeKeyboard::EnsureKeymap() {
    if (!session_->Ready()) return false;
    if (!keymapLoaded_) {
        keymap_.Load(kKeymapWaitMs);
        keymapLoaded_ = true;
    }
    return true;
}

bool GnomeKeyboard::HasKeysym(XKeysym keysym) const {
    return keymap_.Has(keysym);
}

bool GnomeKeyboard::Bind(const std::vector<XKeysym>& keysyms) {
    if (!EnsureKeymap()) return false;
    capsLocked_ = (shell_->Lights() & 1) != 0;
    return std::all_of(keysyms.begin(), keysyms.end(),
                       [this](XKeysym k) { return keymap_.Has(k) || !Utf8Of(k).empty(); });
}

bool GnomeKeyboard::Press(XKeysym keysym, bool down) {
    FlushText();
    if (!keymap_.Has(keysym) || !session_->Keysym(keysym, down)) return false;
    if (down)
        down_.push_back(keysym);
    else
        std::erase(down_, keysym);
    return true;
}

bool GnomeKeyboard::Type(XKeysym keysym, bool shiftHeld) {
    if (!EnsureKeymap()) return false;
    if (!keymap_.Has(keysym)) {
        const std::string utf8 = Utf8Of(keysym);
        if (utf8.empty()) return false;
        pendingText_ += utf8;
        return true;
    }
    FlushText();
    // The compositor gives a letter's level without regard to Caps Lock, which the window then
    // applies: the other case comes out as the one asked for. Held Shift is the script's own.
    XKeysym sent = keysym;
    if (capsLocked_ && !shiftHeld && IsLetter(keysym)) {
        const auto k = static_cast<xkb_keysym_t>(keysym);
        sent = xkb_keysym_to_lower(k) == k ? xkb_keysym_to_upper(k) : xkb_keysym_to_lower(k);
        if (!keymap_.Has(sent)) sent = keysym;
    }
    return session_->Keysym(sent, true) && session_->Keysym(sent, false);
}

void GnomeKeyboard::FlushText() {
    if (pendingText_.empty()) return;
    const std::string text = std::move(pendingText_);
    pendingText_.clear();
    session_->Sync();  // the keys before it come first
    if (!shell_->CommitText(text)) PasteText(text);
}

bool GnomeKeyboard::PasteText(const std::string& utf8) {
    if (!shell_->SetClipboard(utf8)) return false;
    const bool ok = session_->Keysym(kControlL, true) && session_->Keysym(kKeyV, true) &&
                    session_->Keysym(kKeyV, false) && session_->Keysym(kControlL, false);
    QThread::msleep(kPasteReadMs);
    return ok;
}

void GnomeKeyboard::ReleaseAll() {
    FlushText();
    for (XKeysym k : std::vector<XKeysym>(down_.rbegin(), down_.rend())) session_->Keysym(k, false);
    down_.clear();
}

bool GnomeKeyboard::SetLight(LockLight light, bool on) {
    if (light == LockLight::Scroll) return false;  // no modifier of the keymap is locked by it
    if (LightOn(light) == on) return true;
    const XKeysym key = light == LockLight::Caps ? kCapsLock : kNumLock;
    if (!EnsureKeymap() || !session_->Keysym(key, true) || !session_->Keysym(key, false)) return false;
    session_->Sync();
    if (light == LockLight::Caps) capsLocked_ = on;
    return LightOn(light) == on;
}

bool GnomeKeyboard::LightOn(LockLight light) const {
    if (light == LockLight::Scroll) return false;
    return (shell_->Lights() & (light == LockLight::Caps ? 1u : 2u)) != 0;
}

void GnomePointer::MoveTo(int x, int y) {
    if (!session_->Ready()) return;
    // The warp moves the pointer without telling the window under it; the last pixel's motion does.
    const int from = x > 0 ? x - 1 : x + 1;
    shell_->WarpPointer(from, y);
    session_->Motion(x - from, 0);
    x_ = x;
    y_ = y;
}

void GnomePointer::Press(PointerButton button, bool down) {
    const int code = button == PointerButton::Left    ? kBtnLeft
                     : button == PointerButton::Right ? kBtnRight
                                                      : kBtnMiddle;
    session_->Button(code, down);
}

CompositorInput ProbeGnomeInput(WaylandClient& client) {
    CompositorInput input;
    std::string error;
    std::unique_ptr<GnomeShellExtension> forKeys = GnomeShellExtension::Connect(error);
    std::unique_ptr<GnomeShellExtension> forPointer = forKeys ? GnomeShellExtension::Connect(error) : nullptr;
    if (!forPointer) {
        input.problem = error;
        return input;
    }
    if (!GnomeRemoteDesktop::Offered()) {
        input.problem =
            "GNOME's compositor offers no remote desktop sessions (org.gnome.Mutter.RemoteDesktop)";
        return input;
    }
    auto session = std::make_shared<GnomeRemoteDesktop>();
    input.keyboard = std::make_unique<GnomeKeyboard>(client, session, std::move(forKeys));
    input.pointer = std::make_unique<GnomePointer>(session, std::move(forPointer));
    return input;
}

}  // namespace qv
