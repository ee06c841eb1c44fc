// The run's virtual keyboard (see virtual_keyboard.h).
#include "platform/wayland/virtual_keyboard.h"

#include <sys/mman.h>
#include <unistd.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>

#include "platform/wayland/wayland_client.h"
#include "virtual-keyboard-client.h"

namespace qv {

namespace {

// Sends key events to the compositor through a virtual keyboard whose keymap this code uploads
// itself. Load takes the standard keymap and records where each keysym sits; Bind puts keysyms it
// lacks on spare keycodes and uploads the extended text. Press and Type then look keysyms up in
// keys_, so one that is missing must be bound first. Key events go through SendKey, which keeps
// the held keys in down_ and the modifier state in step with them.
constexpr std::uint32_t kEvdevOffset = 8;  // xkb keycodes are the kernel's plus 8
constexpr XKeysym kShiftL = 0xffe1;

// The keymap text with the bound keysyms on their spare keycodes: a name per keycode in the
// keycodes section and a one-level key in the symbols section.
std::string WithBound(const std::string& base, const std::map<XKeysym, std::uint32_t>& bound) {
    // A keysym bound to keycode 250 gets the name <QV250> in both sections, which ties its symbol
    // to its code.
    std::string names, symbols;
    for (const auto& [sym, code] : bound) {
        const std::string name = "<QV" + std::to_string(code) + ">";
        names += "\t" + name + " = " + std::to_string(code) + ";\n";
        char symName[64];
        xkb_keysym_get_name(static_cast<xkb_keysym_t>(sym), symName, sizeof symName);
        symbols += "\tkey " + name + " { [ " + symName + " ] };\n";
    }
    std::string text = base;
    auto insertAtEnd = [&text](const char* section, const std::string& what) {
        const std::size_t start = text.find(section);
        if (start == std::string::npos) return false;
        // The brace must start a line, so the indented end of an inner block does not match.
        // Inserting at end + 1 puts the new lines after the newline and before that brace.
        const std::size_t end = text.find("\n};", start);
        if (end == std::string::npos) return false;
        text.insert(end + 1, what);
        return true;
    };
    if (!insertAtEnd("xkb_keycodes", names) || !insertAtEnd("xkb_symbols", symbols)) return {};
    return text;
}

}  // namespace

std::unique_ptr<VirtualKeyboard> VirtualKeyboard::Create(WaylandClient& client, std::string& error) {
    if (!client.KeyboardManager() || !client.Seat()) {
        error = "the compositor makes no virtual keyboards (zwp_virtual_keyboard_manager_v1)";
        return nullptr;
    }
    zwp_virtual_keyboard_v1* kb =
        zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(client.KeyboardManager(), client.Seat());
    // Owned before Load runs, so that a failed Load still destroys the protocol object; the
    // destructor copes with a base_ or context_ never made.
    std::unique_ptr<VirtualKeyboard> k(new VirtualKeyboard(client, kb));
    if (!k->Load()) {
        error = "libxkbcommon gives no standard keymap";
        return nullptr;
    }
    return k;
}

VirtualKeyboard::VirtualKeyboard(WaylandClient& client, zwp_virtual_keyboard_v1* keyboard)
    : client_(client), keyboard_(keyboard) {}

VirtualKeyboard::~VirtualKeyboard() {
    // Must come first: it sends through keyboard_ and reads modifiers from base_, both given up
    // below.
    ReleaseAll();
    zwp_virtual_keyboard_v1_destroy(keyboard_);
    client_.Flush();
    if (base_) xkb_keymap_unref(base_);
    if (context_) xkb_context_unref(context_);
}

bool VirtualKeyboard::Load() {
    context_ = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (!context_) return false;
    base_ = xkb_keymap_new_from_names(context_, nullptr, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!base_) return false;
    char* text = xkb_keymap_get_as_string(base_, XKB_KEYMAP_FORMAT_TEXT_V1);
    if (!text) return false;
    // The library allocated the text for the caller, so it is copied and then freed.
    baseText_ = text;
    std::free(text);
    keys_ = PlacesOf(base_, &spare_);
    // Spare keycodes from the top, far from any key a keyboard has.
    std::reverse(spare_.begin(), spare_.end());
    return Upload(baseText_);
}

bool VirtualKeyboard::Upload(const std::string& text) {
    // The keymap travels as a file descriptor. libwayland duplicates it when the request is made,
    // so this one can be closed before the flush.
    const int fd = memfd_create("quorvale-keymap", MFD_CLOEXEC);
    if (fd < 0) return false;
    const std::size_t size = text.size() + 1;  // the text and its NUL
    const bool written = ::write(fd, text.c_str(), size) == static_cast<ssize_t>(size);
    if (written)
        zwp_virtual_keyboard_v1_keymap(keyboard_, XKB_KEYMAP_FORMAT_TEXT_V1, fd,
                                       static_cast<std::uint32_t>(size));
    ::close(fd);
    client_.Flush();
    return written;
}

bool VirtualKeyboard::Bind(const std::vector<XKeysym>& keysyms) {
    std::map<XKeysym, std::uint32_t> wanted;
    for (XKeysym sym : keysyms) {
        auto it = keys_.find(sym);
        // The base keymap has this keysym already. One that is there only through an earlier Bind
        // must be wanted again, or it loses its keycode.
        if (it != keys_.end() && bound_.count(sym) == 0) continue;
        if (wanted.count(sym)) continue;
        if (wanted.size() >= spare_.size()) return false;
        // Codes are given out in list order, so the same list gets the same codes and needs no new
        // upload below.
        wanted.emplace(sym, spare_[wanted.size()]);
    }
    if (wanted == bound_) return true;
    const std::string text = WithBound(baseText_, wanted);
    if (text.empty() || !Upload(text)) return false;
    // keys_ changes only after the upload went through, so a failure leaves the former bindings in
    // force. Old entries go first, since their codes may now carry other keysyms.
    for (const auto& [sym, code] : bound_) keys_.erase(sym);
    bound_ = std::move(wanted);
    for (const auto& [sym, code] : bound_) keys_[sym] = KeyPlace{code, 0, false};
    return true;
}

void VirtualKeyboard::SendKey(std::uint32_t keycode, bool down) {
    // The protocol takes the kernel's code: xkb keycode 50 goes out as 42.
    zwp_virtual_keyboard_v1_key(keyboard_, InputTimeMs(), keycode - kEvdevOffset, down ? 1u : 0u);
    if (down)
        down_.push_back(keycode);
    else
        std::erase(down_, keycode);
    // The compositor does not work out the modifiers from a virtual keyboard's keys: a modifier
    // key's press and release are sent as the modifier state too.
    std::uint32_t depressed = 0;
    // Worked out from all held keys, so with both Shift keys down, releasing one keeps Shift
    // depressed.
    for (std::uint32_t code : down_) depressed |= ModifierMask(code);
    if (depressed != depressed_ || ModifierMask(keycode) != 0) {
        depressed_ = depressed;
        zwp_virtual_keyboard_v1_modifiers(keyboard_, depressed_, 0, locked_, 0);
    }
    client_.Flush();
}

std::uint32_t VirtualKeyboard::ModifierMask(std::uint32_t keycode) const {
    // A modifier key's modifiers come from the modifier map, read through a state; a bound
    // keycode is no key of the base keymap and holds none.
    if (keycode > xkb_keymap_max_keycode(base_) || xkb_keymap_num_layouts_for_key(base_, keycode) == 0)
        return 0;
    // A fresh state with this one key down shows that key's own modifiers, free of other held keys
    // and locks.
    xkb_state* state = xkb_state_new(base_);
    xkb_state_update_key(state, keycode, XKB_KEY_DOWN);
    const xkb_mod_mask_t mask = xkb_state_serialize_mods(state, XKB_STATE_MODS_DEPRESSED);
    xkb_state_unref(state);
    return mask;
}

bool VirtualKeyboard::Press(XKeysym keysym, bool down) {
    auto it = keys_.find(keysym);
    if (it == keys_.end()) return false;
    SendKey(it->second.keycode, down);
    return true;
}

bool VirtualKeyboard::Type(XKeysym keysym, bool shiftHeld) {
    auto it = keys_.find(keysym);
    if (it == keys_.end()) return false;
    // 0 stands for a keymap without a left Shift.
    const std::uint32_t shift = keys_.count(kShiftL) ? keys_[kShiftL].keycode : 0;
    // Passing SendKey keeps the keys sent here in down_ and the modifier state as well.
    TypeKey(it->second, (locked_ & LockMask(LockLight::Caps)) != 0, shift, shiftHeld,
            [this](std::uint32_t code, bool down) { SendKey(code, down); });
    return true;
}

void VirtualKeyboard::ReleaseAll() {
    // Works on a copy, since SendKey erases from down_. The last key pressed goes up first, so a
    // modifier held before a letter outlasts it.
    for (std::uint32_t code : std::vector<std::uint32_t>(down_.rbegin(), down_.rend())) SendKey(code, false);
}

std::uint32_t VirtualKeyboard::LockMask(LockLight light) const {
    const char* name = light == LockLight::Caps  ? XKB_MOD_NAME_CAPS
                       : light == LockLight::Num ? XKB_MOD_NAME_NUM
                                                 : nullptr;
    if (!name) return 0;
    const xkb_mod_index_t index = xkb_keymap_mod_get_index(base_, name);
    // A modifier at index 4 gives the mask 16; 0 means that the keymap has no such modifier.
    return index == XKB_MOD_INVALID ? 0 : 1u << index;
}

bool VirtualKeyboard::SetLight(LockLight light, bool on) {
    const std::uint32_t mask = LockMask(light);
    if (mask == 0) return false;
    locked_ = on ? (locked_ | mask) : (locked_ & ~mask);
    // The request carries the whole modifier state, so the held modifiers are repeated beside the
    // changed locks.
    zwp_virtual_keyboard_v1_modifiers(keyboard_, depressed_, 0, locked_, 0);
    client_.Flush();
    return true;
}

bool VirtualKeyboard::LightOn(LockLight light) const {
    // Answers from this keyboard's own record, and is false for a light without a mask.
    return (locked_ & LockMask(light)) != 0;
}

}  // namespace qv
