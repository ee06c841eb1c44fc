// The lock keys' lights through XKB (see x11_input.h). Caps Lock and Num Lock are locked
// modifiers, switched as the keys themselves would switch them, so the keys' meaning and their
// lights stay one; Scroll Lock locks no modifier on most keymaps and is switched through its
// named indicator. Every light is read from its named indicator, as the keyboard shows it: the
// lights are kept from the keyboard extension's events (X11Keymap), so a look costs no request.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <xkbcommon/xkbcommon.h>

#include "platform/host/x11_input.h"
#include "platform/host/x11_keymap.h"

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

bool X11Input::LightOn(LockLight light) {
    X11Keymap* keyboard = Keyboard();
    if (!keyboard || !keyboard->Refresh()) return false;
    const xkb_led_index_t led = xkb_keymap_led_get_index(keyboard->Keymap(), IndicatorName(light));
    if (led != XKB_LED_INVALID && led < 32) return (keyboard->Indicators() >> led) & 1u;
    // A keymap without the indicator: the locked modifier says it.
    const unsigned int mask = LockedModifier(light);
    return mask != 0 && (xkb_state_serialize_mods(keyboard->ServerState(), XKB_STATE_MODS_LOCKED) & mask);
}

bool X11Input::SetLight(LockLight light, bool on) {
    if (const unsigned int mask = LockedModifier(light); mask != 0) {
        if (!XkbLockModifiers(display_, XkbUseCoreKbd, mask, on ? mask : 0)) return false;
    } else {
        const Atom name = XInternAtom(display_, IndicatorName(light), False);
        if (!XkbSetNamedIndicator(display_, name, True, on ? True : False, False, nullptr)) return false;
    }
    Sync();
    // Asked through the other connection, and told of it there.
    if (X11Keymap* keyboard = Keyboard()) keyboard->Resync();
    return LightOn(light) == on;
}

}  // namespace qv
