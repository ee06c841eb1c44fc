// KWin's fake input (see kwin_fake_input.h).
#include "platform/wayland/kwin_fake_input.h"

#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <chrono>

#include "fake-input-client.h"
#include "keystate-client.h"
#include "platform/wayland/data_control_clipboard.h"
#include "platform/wayland/wayland_client.h"

namespace qv {

namespace {

constexpr std::uint32_t kEvdevOffset = 8;  // xkb keycodes are the kernel's plus 8
constexpr XKeysym kShiftL = XKB_KEY_Shift_L, kControlL = XKB_KEY_Control_L, kV = XKB_KEY_v;
// The kernel's button codes (linux/input-event-codes.h).
constexpr std::uint32_t kButtonLeft = 0x110, kButtonRight = 0x111, kButtonMiddle = 0x112;
// How long the focused program has to ask for what is pasted.
constexpr int kPasteTimeoutMs = 1000;
// How long it has asked nothing more before the next key goes.
constexpr int kPasteQuietMs = 60;
// keyboard_key came in version 4.
constexpr std::uint32_t kVersion = 4;

void Keymap(void* data, wl_keyboard*, std::uint32_t format, std::int32_t fd, std::uint32_t size) {
    if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1)
        static_cast<FakeKeyboard*>(data)->OnKeymap(fd, size);
    else
        ::close(fd);
}
void Enter(void*, wl_keyboard*, std::uint32_t, wl_surface*, wl_array*) {}
void Leave(void*, wl_keyboard*, std::uint32_t, wl_surface*) {}
void Key(void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {}
void Modifiers(void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
               std::uint32_t) {}
void Repeat(void*, wl_keyboard*, std::int32_t, std::int32_t) {}
const wl_keyboard_listener kKeyboard{Keymap, Enter, Leave, Key, Modifiers, Repeat};

void LockState(void* data, org_kde_kwin_keystate*, std::uint32_t key, std::uint32_t state) {
    static_cast<FakeKeyboard*>(data)->OnLockState(key, state);
}
const org_kde_kwin_keystate_listener kKeystate{LockState};

// The lock keys, in the order LockLight counts them.
constexpr XKeysym kLockKeys[] = {XKB_KEY_Caps_Lock, XKB_KEY_Num_Lock, XKB_KEY_Scroll_Lock};
// How long KWin has to tell a lock key's new state.
constexpr int kLockStateTimeoutMs = 500;

}  // namespace

std::shared_ptr<FakeInput> FakeInput::Create(WaylandClient& client, std::string& error) {
    auto* proxy =
        static_cast<org_kde_kwin_fake_input*>(client.Bind(org_kde_kwin_fake_input_interface, kVersion));
    if (!proxy) {
        error = "KWin does not offer this program its fake input (org_kde_kwin_fake_input)";
        return nullptr;
    }
    if (org_kde_kwin_fake_input_get_version(proxy) < kVersion) {
        org_kde_kwin_fake_input_destroy(proxy);
        error = "KWin's fake input is older than version 4 (no keys)";
        return nullptr;
    }
    org_kde_kwin_fake_input_authenticate(proxy, "Quorvale", "runs a script that types and clicks");
    client.Roundtrip();
    return std::shared_ptr<FakeInput>(new FakeInput{client, proxy});
}

FakeInput::~FakeInput() {
    org_kde_kwin_fake_input_destroy(proxy);
    client.Flush();
}

// --- keyboard ---

std::unique_ptr<FakeKeyboard> FakeKeyboard::Create(std::shared_ptr<FakeInput> input, std::string& error) {
    WaylandClient& client = input->client;
    std::unique_ptr<FakeKeyboard> k(new FakeKeyboard(std::move(input)));
    k->context_ = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (client.Seat() && k->context_) {
        k->keyboard_ = wl_seat_get_keyboard(client.Seat());
        wl_keyboard_add_listener(k->keyboard_, &kKeyboard, k.get());
        client.Roundtrip();
    }
    if (!k->keymap_) {
        error = "KWin gives the seat no keymap";
        return nullptr;
    }
    k->keystate_ = static_cast<org_kde_kwin_keystate*>(client.Bind(org_kde_kwin_keystate_interface, 1));
    if (k->keystate_) {
        org_kde_kwin_keystate_add_listener(k->keystate_, &kKeystate, k.get());
        org_kde_kwin_keystate_fetchStates(k->keystate_);
        client.Roundtrip();
    }
    std::string why;
    k->clipboard_ = DataControlClipboard::Create(client, why);
    return k;
}

FakeKeyboard::~FakeKeyboard() {
    ReleaseAll();
    clipboard_.reset();
    if (keyboard_) wl_keyboard_destroy(keyboard_);
    if (keystate_) org_kde_kwin_keystate_destroy(keystate_);
    if (keymap_) xkb_keymap_unref(keymap_);
    if (context_) xkb_context_unref(context_);
    input_->client.Flush();
}

void FakeKeyboard::OnKeymap(int fd, std::uint32_t size) {
    void* text = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (text == MAP_FAILED) return;
    xkb_keymap* keymap = xkb_keymap_new_from_buffer(context_, static_cast<const char*>(text),
                                                    strnlen(static_cast<const char*>(text), size),
                                                    XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
    ::munmap(text, size);
    if (!keymap) return;
    if (keymap_) xkb_keymap_unref(keymap_);
    keymap_ = keymap;
    keys_ = PlacesOf(keymap_, nullptr);
}

void FakeKeyboard::SendKey(std::uint32_t keycode, bool down) {
    org_kde_kwin_fake_input_keyboard_key(input_->proxy, keycode - kEvdevOffset, down ? 1u : 0u);
    if (down)
        down_.push_back(keycode);
    else
        std::erase(down_, keycode);
    input_->client.Flush();
}

bool FakeKeyboard::CanPaste() const {
    return clipboard_ && keys_.count(kControlL) && keys_.count(kV);
}

bool FakeKeyboard::Bind(const std::vector<XKeysym>& keysyms) {
    return std::all_of(keysyms.begin(), keysyms.end(), [this](XKeysym sym) {
        return keys_.count(sym) || (CanPaste() && xkb_keysym_to_utf32(static_cast<xkb_keysym_t>(sym)) != 0);
    });
}

bool FakeKeyboard::Press(XKeysym keysym, bool down) {
    auto it = keys_.find(keysym);
    if (it == keys_.end()) return false;
    SendKey(it->second.keycode, down);
    return true;
}

bool FakeKeyboard::Type(XKeysym keysym, bool shiftHeld) {
    auto it = keys_.find(keysym);
    if (it == keys_.end()) return Paste(keysym, shiftHeld);
    const std::uint32_t shift = keys_.count(kShiftL) ? keys_[kShiftL].keycode : 0;
    TypeKey(it->second, lights_[static_cast<std::size_t>(LockLight::Caps)], shift, shiftHeld,
            [this](std::uint32_t code, bool down) { SendKey(code, down); });
    return true;
}

bool FakeKeyboard::Paste(XKeysym keysym, bool shiftHeld) {
    char utf8[16] = {};
    if (!CanPaste() || xkb_keysym_to_utf8(static_cast<xkb_keysym_t>(keysym), utf8, sizeof utf8) <= 1)
        return false;
    if (!pasted_) {
        hadText_ = clipboard_->Text(savedText_);
        pasted_ = true;
    }
    clipboard_->Serve(utf8);
    const std::uint64_t before = clipboard_->Sends();
    const std::uint32_t shift = keys_.count(kShiftL) ? keys_[kShiftL].keycode : 0;
    if (shiftHeld && shift) SendKey(shift, false);
    SendKey(keys_[kControlL].keycode, true);
    SendKey(keys_[kV].keycode, true);
    SendKey(keys_[kV].keycode, false);
    SendKey(keys_[kControlL].keycode, false);
    if (shiftHeld && shift) SendKey(shift, true);
    // The focused program asks for the text when it reads the keys, maybe more than once (in
    // several types); it is served from here until it has asked nothing more for a while.
    WaylandClient& client = input_->client;
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::milliseconds(kPasteTimeoutMs);
    std::uint64_t sends = before;
    auto quietFrom = Clock::now();
    for (;;) {
        const auto now = Clock::now();
        if (sends == before ? now > until : now - quietFrom > std::chrono::milliseconds(kPasteQuietMs)) break;
        pollfd p{client.FileDescriptor(), POLLIN, 0};
        poll(&p, 1, 5);
        client.Dispatch();
        if (clipboard_->Sends() != sends) sends = clipboard_->Sends(), quietFrom = Clock::now();
    }
    return sends != before;
}

bool FakeKeyboard::Tap(XKeysym keysym) {
    return Press(keysym, true) && Press(keysym, false);
}

void FakeKeyboard::ReleaseAll() {
    for (std::uint32_t code : std::vector<std::uint32_t>(down_.rbegin(), down_.rend())) SendKey(code, false);
    if (!pasted_) return;
    pasted_ = false;
    if (hadText_)
        clipboard_->Serve(savedText_);
    else
        clipboard_->Clear();
}

void FakeKeyboard::OnLockState(std::uint32_t key, std::uint32_t state) {
    if (key < std::size(lights_)) lights_[key] = state != ORG_KDE_KWIN_KEYSTATE_STATE_UNLOCKED;
}

bool FakeKeyboard::SetLight(LockLight light, bool on) {
    const auto index = static_cast<std::size_t>(light);
    if (lights_[index] == on) return true;
    if (!Tap(kLockKeys[index])) return false;
    if (!keystate_) {
        // Without KWin's word only the keys that lock a modifier are known to switch.
        if (light == LockLight::Scroll) return false;
        lights_[index] = on;
        return true;
    }
    WaylandClient& client = input_->client;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLockStateTimeoutMs);
    while (lights_[index] != on && std::chrono::steady_clock::now() < until) {
        pollfd p{client.FileDescriptor(), POLLIN, 0};
        poll(&p, 1, 10);
        client.Dispatch();
    }
    if (lights_[index] != on) Tap(kLockKeys[index]);  // a key that locks nothing is given back
    return lights_[index] == on;
}

bool FakeKeyboard::LightOn(LockLight light) const {
    input_->client.Dispatch();  // the latest states
    return lights_[static_cast<std::size_t>(light)];
}

// --- pointer ---

void FakePointer::MoveTo(int x, int y) {
    const OutputBox layout = input_->client.Layout();
    if (layout.width <= 0 || layout.height <= 0) return;
    x_ = std::clamp(x, layout.x, layout.x + layout.width - 1);
    y_ = std::clamp(y, layout.y, layout.y + layout.height - 1);
    org_kde_kwin_fake_input_pointer_motion_absolute(input_->proxy, wl_fixed_from_int(x_),
                                                    wl_fixed_from_int(y_));
    input_->client.Flush();
}

void FakePointer::Press(PointerButton button, bool down) {
    const std::uint32_t code = button == PointerButton::Left    ? kButtonLeft
                               : button == PointerButton::Right ? kButtonRight
                                                                : kButtonMiddle;
    org_kde_kwin_fake_input_button(input_->proxy, code, down ? 1u : 0u);
    input_->client.Flush();
}

}  // namespace qv
