// X11Input: the X server's own input, as a user at its keyboard and mouse makes it: the pointer
// moved and its buttons pressed through XTest, the lock keys' lights through XKB, keys pressed
// and released through XTest (to whatever has the input focus; X cannot aim them at one
// window). Like X11Connection it hides every Xlib type. Built only when the server has both
// extensions; without them the desktop declares the features missing.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
    // How long the others are given to take in a change of the keymap: after binding, before the
    // first key (the window manager and the clients refresh their maps), and after the last key,
    // before the spare keycodes are unbound (a client looks a key up in the map as it is when it
    // reads the key).
    static constexpr int kKeymapSettleMs = 200;

    // nullptr, with the reason in error, when the server lacks XTest or XKB.
    static std::unique_ptr<X11Input> Open(_XDisplay* display, std::string& error);

    // --- pointer (x11_pointer.cpp) ---
    void PointerPosition(int& x, int& y) const;
    // To the screen point (x, y), which the caller keeps on the screen.
    void MovePointerTo(int x, int y);
    void PressButton(PointerButton button, bool down);

    // --- lights (x11_lights.cpp) ---
    bool LightOn(LockLight light) const;
    // false when the server has no way to switch it (no such modifier or indicator).
    bool SetLight(LockLight light, bool on);

    // --- keys (x11_keys.cpp) ---
    // The keysym that types a Unicode character (Latin-1 ones are their own; others the Unicode
    // keysym); 0 for a control character.
    static XKeysym KeysymOfCharacter(char32_t code);
    // Reads the keymap and binds each keysym that no key gives at its first two levels to a spare
    // keycode, at every level; false (nothing bound) when the spare keycodes run out.
    bool BindKeysyms(const std::vector<XKeysym>& keysyms);
    // True when a key of the map (bound or not) gives the keysym.
    bool HasKeysym(XKeysym keysym) const { return keys_.count(keysym) != 0; }
    // A press or release of the key that gives keysym (false: none does).
    bool PressKeysym(XKeysym keysym, bool down);
    // Presses and releases the key that gives keysym, with Shift when its level needs it (Caps
    // Lock counted for letters) unless shiftHeld, and without it otherwise.
    bool TypeKeysym(XKeysym keysym, bool shiftHeld);
    // Gives the bound keycodes back their empty map, after kKeymapSettleMs.
    void UnbindKeysyms();

    // Waits until the server has carried out every request sent so far.
    void Sync() const;

  private:
    struct KeyPlace {
        unsigned char keycode;
        int level;  // 0 or 1 (Shift); -1: every level gives it (a bound keycode)
    };

    explicit X11Input(_XDisplay* display) : display_(display) {}
    unsigned int LockedModifier(LockLight light) const;  // 0: the light locks none
    void ReadKeymap(std::vector<unsigned char>& spare);
    void FakeKey(unsigned char keycode, bool down);

    _XDisplay* display_;
    std::map<XKeysym, KeyPlace> keys_;  // the keymap as BindKeysyms last read and changed it
    std::vector<unsigned char> bound_;  // spare keycodes given a keysym, to unbind
};

}  // namespace qv
