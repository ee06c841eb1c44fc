// X11Input: the X server's own input, as a user at its keyboard and mouse makes it: the pointer
// moved and its buttons pressed through XTest, the lock keys' lights through XKB, keys pressed
// and released through XTest (to whatever has the input focus; X cannot aim them at one
// window), each character by the key and level the server's keymap gives it (X11Keymap). Like X11Connection
// it hides every Xlib type. Built only when the server has both extensions; without them the desktop declares
// the features missing.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/host/x11_keymap.h"

struct _XDisplay;

namespace qv {

// The three lights a script can switch.
enum class LockLight : std::uint8_t { Caps, Num, Scroll };
// The light a lock key's virtual key names (VK_CAPITAL, VK_NUMLOCK, VK_SCROLL); none for others.
std::optional<LockLight> LightOfKey(std::uint8_t vk);

// X pointer buttons: left 1, middle 2, right 3.
enum class PointerButton : std::uint8_t { Left = 1, Middle = 2, Right = 3 };

using XKeysym = unsigned long;  // an X keysym; 0 is none

class X11Input {
  public:
    // How long the receivers are given after the last key of a string before the spare keycodes
    // are unbound: a client looks a key up in the map as it is when it reads the key, which may
    // be a while after the key went. Before the first key there is nothing to wait for: the
    // server tells every client of the change before any key that follows it.
    static constexpr int kKeymapSettleMs = 200;

    // nullptr, with the reason in error, when the server lacks XTest or XKB.
    static std::unique_ptr<X11Input> Open(_XDisplay* display, std::string& error);
    ~X11Input();
    X11Input(const X11Input&) = delete;
    X11Input& operator=(const X11Input&) = delete;

    // --- pointer (x11_pointer.cpp) ---
    void PointerPosition(int& x, int& y) const;
    // To the screen point (x, y), which the caller keeps on the screen.
    void MovePointerTo(int x, int y);
    void PressButton(PointerButton button, bool down);

    // --- lights (x11_lights.cpp), as the keyboard extension's events last told them ---
    bool LightOn(LockLight light);
    // false when the server has no way to switch it (no such modifier or indicator).
    bool SetLight(LockLight light, bool on);

    // --- keys (x11_keys.cpp) ---
    // The keysym that types a Unicode character (Latin-1 ones are their own; others the Unicode
    // keysym); 0 for a control character.
    static XKeysym KeysymOfCharacter(char32_t code);
    // Readies one string: the keymap as the server has it (re-read only after a change), and
    // each keysym of chars that no key of the active layout types at a level the keyboard's
    // modifiers reach, and each of keys that no key gives, bound to a spare keycode; false
    // (nothing bound) when the keymap cannot be read or the spare keycodes run out.
    bool BeginKeys(const std::vector<XKeysym>& chars, const std::vector<XKeysym>& keys);
    // True when a key of the map (bound or not) gives the keysym.
    bool HasKey(XKeysym keysym) const;
    // A press or release of the key that gives keysym (false: none does).
    bool PressKeysym(XKeysym keysym, bool down);
    // Presses and releases the key that types keysym, with the modifiers its level needs beside
    // those held (Caps Lock counted), so the receiver reads exactly that keysym; with a modifier
    // held that changes its level, the key of the level as held.
    bool TypeKeysym(XKeysym keysym);
    // Gives the bound keycodes back their empty map, kKeymapSettleMs after the last key.
    void EndKeys();

    // Waits until the server has carried out every request sent so far.
    void Sync() const;

  private:
    // A key and the modifiers to press with it.
    struct KeyStroke {
        unsigned char keycode = 0;
        std::uint32_t mods = 0;
    };
    struct BoundKey {
        unsigned char keycode;
        int level;  // 0 or 1 (Shift); -1: every level gives it
    };

    explicit X11Input(_XDisplay* display) : display_(display) {}
    unsigned int LockedModifier(LockLight light) const;  // 0: the light locks none
    // The keyboard's own connection, opened at its first use; nullptr (said once) when it cannot.
    X11Keymap* Keyboard();
    void StartTyping();
    // The modifier keys and the keys of each character, read once for each keymap.
    void IndexKeymap();
    void IndexKey(xkb_keymap* keymap, unsigned int key);
    bool FindStroke(XKeysym keysym, bool exactOnly, KeyStroke& out) const;
    bool Gives(unsigned char keycode, std::uint32_t mods, XKeysym keysym) const;
    unsigned char KeyOfKeysym(XKeysym keysym) const;
    bool BindSpareKeys(const std::vector<XKeysym>& missing);
    void TypeBoundKey(const BoundKey& key, XKeysym keysym);
    void FakeKey(unsigned char keycode, bool down);

    _XDisplay* display_;
    std::unique_ptr<X11Keymap> keyboard_;
    bool keyboardFailed_ = false;
    xkb_state* typing_ = nullptr;   // the server's state as the keys of this string change it
    xkb_state* scratch_ = nullptr;  // a state to try a stroke in
    const xkb_keymap* indexed_ = nullptr;
    unsigned char modifierKeys_[8] = {};  // by real modifier: a key that holds it, 0 for none
    // By a character's Unicode keysym (any other keysym as itself): the keys that give it.
    std::unordered_map<std::uint32_t, std::vector<unsigned char>> keysOf_;
    std::map<XKeysym, BoundKey> bound_;  // the keysyms given spare keycodes for this string
    std::vector<unsigned char> boundCodes_;
};

}  // namespace qv
