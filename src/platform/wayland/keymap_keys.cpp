// Keysyms' places on a keymap (see keymap_keys.h).
#include "platform/wayland/keymap_keys.h"

#include <xkbcommon/xkbcommon.h>

#include <algorithm>

namespace qv {

namespace {

constexpr std::uint32_t kEvdevOffset = 8;  // xkb keycodes are the kernel's plus 8

}  // namespace

KeyPlaces PlacesOf(xkb_keymap* keymap, std::vector<std::uint32_t>* spare) {
    KeyPlaces places;
    const xkb_keycode_t min = xkb_keymap_min_keycode(keymap), max = xkb_keymap_max_keycode(keymap);
    for (xkb_keycode_t code = min; code <= max; ++code) {
        if (xkb_keymap_num_layouts_for_key(keymap, code) == 0) {
            if (spare && !xkb_keymap_key_get_name(keymap, code) && code > kEvdevOffset)
                spare->push_back(code);
            continue;
        }
        const xkb_level_index_t levels =
            std::min<xkb_level_index_t>(2, xkb_keymap_num_levels_for_key(keymap, code, 0));
        for (xkb_level_index_t level = 0; level < levels; ++level) {
            const xkb_keysym_t* syms = nullptr;
            if (xkb_keymap_key_get_syms_by_level(keymap, code, 0, level, &syms) != 1) continue;
            const bool letter = xkb_keysym_to_upper(syms[0]) != xkb_keysym_to_lower(syms[0]);
            places.emplace(syms[0], KeyPlace{code, static_cast<int>(level), letter});
        }
    }
    return places;
}

void TypeKey(const KeyPlace& k, bool capsOn, std::uint32_t shiftKeycode, bool shiftHeld,
             const std::function<void(std::uint32_t, bool)>& send) {
    const bool wantShift = (k.level == 1) != (k.letter && capsOn);
    const bool press = shiftKeycode && wantShift && !shiftHeld;
    const bool lift = shiftKeycode && !wantShift && shiftHeld;
    if (press) send(shiftKeycode, true);
    if (lift) send(shiftKeycode, false);
    send(k.keycode, true);
    send(k.keycode, false);
    if (press) send(shiftKeycode, false);
    if (lift) send(shiftKeycode, true);
}

}  // namespace qv
