// The made-up input of a Wayland run, as the desktop uses it: one keyboard and one pointer device
// for the whole run, whatever protocol a compositor family offers for them. ProbeInput makes the
// ones the running compositor answers to (the virtual keyboard and pointer protocols, which
// wlroots compositors have; GNOME's remote desktop session).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/host/x11_input.h"  // XKeysym, LockLight, PointerButton: the same numbers in xkb

namespace qv {

class WaylandClient;

class KeyboardDevice {
  public:
    virtual ~KeyboardDevice() = default;
    // Makes every keysym typable for the next keys; false, nothing changed, when some cannot be.
    virtual bool Bind(const std::vector<XKeysym>& keysyms) = 0;
    virtual bool HasKeysym(XKeysym keysym) const = 0;
    // A press or release of the key that gives keysym; false when none does.
    virtual bool Press(XKeysym keysym, bool down) = 0;
    // Presses and releases the key that gives keysym, with Shift as its level needs (Caps Lock
    // counted for letters) unless shiftHeld, and with Shift let go otherwise.
    virtual bool Type(XKeysym keysym, bool shiftHeld) = 0;
    virtual void ReleaseAll() = 0;
    // False when this keyboard cannot switch that light.
    virtual bool SetLight(LockLight light, bool on) = 0;
    virtual bool LightOn(LockLight light) const = 0;
};

class PointerDevice {
  public:
    virtual ~PointerDevice() = default;
    // To the layout point (x, y), kept inside the layout.
    virtual void MoveTo(int x, int y) = 0;
    virtual void Press(PointerButton button, bool down) = 0;
    // Where it is: the compositor tells no client, so this is where it was last put.
    virtual int X() const = 0;
    virtual int Y() const = 0;
};

struct CompositorInput {
    std::unique_ptr<KeyboardDevice> keyboard;  // nullptr: no keys can be made up
    std::unique_ptr<PointerDevice> pointer;    // nullptr: no mouse
    std::string problem;                       // why one is missing; empty when both are there
};

CompositorInput ProbeInput(WaylandClient& client);

}  // namespace qv
