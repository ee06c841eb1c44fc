// X11Input: the X server's own input, as a user at its keyboard and mouse makes it: the pointer
// moved and its buttons pressed through XTest, the lock keys' lights through XKB, keys pressed
// and released through XTest (to whatever has the input focus; X cannot aim them at one
// window). Like X11Connection it hides every Xlib type. Built only when the server has both
// extensions; without them the desktop declares the features missing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct _XDisplay;

namespace qv {

// The three lights a script can switch.
enum class LockLight : std::uint8_t { Caps, Num, Scroll };

// X pointer buttons: left 1, middle 2, right 3.
enum class PointerButton : std::uint8_t { Left = 1, Middle = 2, Right = 3 };

class X11Input {
  public:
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

    // Waits until the server has carried out every request sent so far.
    void Sync() const;

  private:
    explicit X11Input(_XDisplay* display) : display_(display) {}
    unsigned int LockedModifier(LockLight light) const;  // 0: the light locks none

    _XDisplay* display_;
};

}  // namespace qv
