// The lock keys' lights through XKB (see x11_input.h). Caps Lock and Num Lock are locked
// modifiers, switched as the keys themselves would switch them, so the keys' meaning and their
// lights stay one; Scroll Lock locks no modifier on most keymaps and is switched through its
// named indicator. Every light is read from its named indicator, as the keyboard shows it.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include "platform/host/x11_input.h"

namespace qv {
namespace {

// By LockLight: the names XKB keymaps give the three indicators.
constexpr const char* kIndicatorNames[] = {"Caps Lock", "Num Lock", "Scroll Lock"};

const char* IndicatorName(LockLight light) {
    return kIndicatorNames[static_cast<int>(light)];
}

}  // namespace

unsigned int X11Input::LockedModifier(LockLight light) const {
    if (light == LockLight::Caps) return LockMask;
    if (light == LockLight::Num) return XkbKeysymToModifiers(display_, XK_Num_Lock);
    return 0;
}

bool X11Input::LightOn(LockLight light) const {
    const Atom name = XInternAtom(display_, IndicatorName(light), False);
    Bool on = False;
    if (XkbGetNamedIndicator(display_, name, nullptr, &on, nullptr, nullptr)) return on;
    // A keymap without the indicator: the locked modifier says it.
    const unsigned int mask = LockedModifier(light);
    XkbStateRec state{};
    return mask != 0 && XkbGetState(display_, XkbUseCoreKbd, &state) == Success && (state.locked_mods & mask);
}

bool X11Input::SetLight(LockLight light, bool on) {
    if (const unsigned int mask = LockedModifier(light); mask != 0) {
        if (!XkbLockModifiers(display_, XkbUseCoreKbd, mask, on ? mask : 0)) return false;
    } else {
        const Atom name = XInternAtom(display_, IndicatorName(light), False);
        if (!XkbSetNamedIndicator(display_, name, True, on ? True : False, False, nullptr)) return false;
    }
    Sync();
    return LightOn(light) == on;
}

}  // namespace qv
