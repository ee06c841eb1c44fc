// VirtualKeyboard: the one keyboard device this program makes on the compositor for the whole
// run (zwp_virtual_keyboard_v1). A keyboard made per string would come and go between strings,
// and each coming takes the focus's keys away for a moment. Its keymap is the standard one of
// the session (libxkbcommon's defaults, XKB_DEFAULT_* honoured), so clients' shortcuts work; the
// characters a string needs that no key gives are bound to spare keycodes, with one upload of the
// keymap per string that needs a change. Keys are the keymap's own keycodes (evdev + 8).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/wayland/compositor_input.h"
#include "platform/wayland/keymap_keys.h"

struct zwp_virtual_keyboard_v1;
struct xkb_context;
struct xkb_keymap;

namespace qv {

class WaylandClient;

class VirtualKeyboard final : public KeyboardDevice {
  public:
    // nullptr, with the reason, when the compositor makes no virtual keyboards.
    static std::unique_ptr<VirtualKeyboard> Create(WaylandClient& client, std::string& error);
    ~VirtualKeyboard() override;
    VirtualKeyboard(const VirtualKeyboard&) = delete;
    VirtualKeyboard& operator=(const VirtualKeyboard&) = delete;

    // Makes every keysym typable, binding the missing ones to spare keycodes (one upload when
    // that changes the keymap); false, the keymap kept, when the spare keycodes run out.
    bool Bind(const std::vector<XKeysym>& keysyms) override;
    bool HasKeysym(XKeysym keysym) const override { return keys_.count(keysym) != 0; }
    // A press or release of the key that gives keysym; false when none does.
    bool Press(XKeysym keysym, bool down) override;
    // Presses and releases the key that gives keysym, with Shift when its level needs it (Caps
    // Lock counted for letters) unless shiftHeld, and with Shift let go otherwise.
    bool Type(XKeysym keysym, bool shiftHeld) override;
    // Releases every key still down.
    void ReleaseAll() override;

    // The lights are the keyboard's locked modifiers. Scroll Lock locks no modifier of the
    // standard keymap: false.
    bool SetLight(LockLight light, bool on) override;
    bool LightOn(LockLight light) const override;

  private:
    VirtualKeyboard(WaylandClient& client, zwp_virtual_keyboard_v1* keyboard);
    bool Load();
    bool Upload(const std::string& text);
    void SendKey(std::uint32_t keycode, bool down);
    std::uint32_t LockMask(LockLight light) const;
    std::uint32_t ModifierMask(std::uint32_t keycode) const;  // what holding the key holds

    WaylandClient& client_;
    zwp_virtual_keyboard_v1* keyboard_;
    xkb_context* context_ = nullptr;
    xkb_keymap* base_ = nullptr;
    std::string baseText_;
    KeyPlaces keys_;                          // the base keymap's, then the bound ones
    std::vector<std::uint32_t> spare_;        // keycodes with no key in the base keymap
    std::map<XKeysym, std::uint32_t> bound_;  // on spare keycodes in the uploaded keymap
    std::vector<std::uint32_t> down_;
    std::uint32_t locked_ = 0;
    std::uint32_t depressed_ = 0;
};

}  // namespace qv
