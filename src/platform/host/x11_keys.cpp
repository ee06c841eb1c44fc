// Keys through XTest (see x11_input.h), chosen with libxkbcommon from the server's own keymap:
// a character of the active layout is typed by its key, with the modifiers of its level (Shift,
// AltGr, Caps Lock taken into account) found by trying the stroke on a copy of the server's
// state, so the receiver reads exactly that character. A character that no key of the layout
// gives is typed by binding its keysym to a spare keycode (one with no symbols) once, before any
// key of the string is sent, and unbinding it afterwards: binding per character would race with
// the receiver's reading of the map and garble the text.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/host/x11_input.h"
#include "platform/host/x11_keymap.h"

namespace qv {

namespace {

constexpr std::uint32_t kShiftMod = ShiftMask;
constexpr std::uint32_t kLockMod = LockMask;
constexpr int kMaxMasks = 16;  // masks asked for one level; keymaps give one to four

// A letter whose two cases are keysyms of one kind (both Latin-1 or both Unicode): such a pair is
// what the keyboard extension itself treats as a letter with cases. (Sharp s, whose capital is
// only a Unicode keysym, is not: a keymap gives it one case.)
bool HasTwoCases(KeySym sym) {
    KeySym lower = 0, upper = 0;
    XConvertCase(sym, &lower, &upper);
    return lower != upper && (lower < 0x100) == (upper < 0x100);
}

// Sets to the state of from (the keymap's real modifiers stand at the X modifiers' bits).
void CopyState(xkb_state* to, xkb_state* from, std::uint32_t extraDepressed = 0) {
    xkb_state_update_mask(to, xkb_state_serialize_mods(from, XKB_STATE_MODS_DEPRESSED) | extraDepressed,
                          xkb_state_serialize_mods(from, XKB_STATE_MODS_LATCHED),
                          xkb_state_serialize_mods(from, XKB_STATE_MODS_LOCKED),
                          xkb_state_serialize_layout(from, XKB_STATE_LAYOUT_DEPRESSED),
                          xkb_state_serialize_layout(from, XKB_STATE_LAYOUT_LATCHED),
                          xkb_state_serialize_layout(from, XKB_STATE_LAYOUT_LOCKED));
}

// Whether a keymap's keysym types the character keysym stands for: a character has a legacy
// keysym (scaron, EuroSign) beside its Unicode one, and keymaps use either. A keypad key's is
// never the character: programs take it for the keypad's key.
bool SameCharacter(xkb_keysym_t got, XKeysym wanted) {
    if (got == wanted) return true;
    if (got >= XKB_KEY_KP_Space && got <= XKB_KEY_KP_Equal) return false;
    const std::uint32_t code = xkb_keysym_to_utf32(static_cast<xkb_keysym_t>(wanted));
    return code >= 0x20 && xkb_keysym_to_utf32(got) == code;
}

// What the index of the keys is keyed by: a character's Unicode keysym whatever keysym gives it
// (a keypad key's excepted), any other keysym itself.
std::uint32_t CharacterKey(xkb_keysym_t sym) {
    const std::uint32_t code = xkb_keysym_to_utf32(sym);
    if (code < 0x20 || (sym >= XKB_KEY_KP_Space && sym <= XKB_KEY_KP_Equal)) return sym;
    return 0x01000000u | code;
}

// The keysym keymaps give a character: its legacy one where it has one (scaron, EuroSign), which
// every client and the server itself know the case of, else the Unicode one.
XKeysym KeymapKeysym(XKeysym keysym) {
    if ((keysym & 0xFF000000u) != 0x01000000u) return keysym;
    const xkb_keysym_t legacy = xkb_utf32_to_keysym(keysym & 0x00FFFFFFu);
    return legacy != XKB_KEY_NoSymbol ? legacy : keysym;
}

}  // namespace

XKeysym X11Input::KeysymOfCharacter(char32_t code) {
    if (code < 0x20 || (code >= 0x7F && code < 0xA0)) return 0;
    if (code <= 0xFF) return code;
    return 0x01000000u | code;
}

X11Input::~X11Input() {
    if (typing_) xkb_state_unref(typing_);
    if (scratch_) xkb_state_unref(scratch_);
}

X11Keymap* X11Input::Keyboard() {
    if (keyboard_ || keyboardFailed_) return keyboard_.get();
    std::string error;
    keyboard_ = X11Keymap::Open(DisplayString(display_), error);
    if (!keyboard_) {
        keyboardFailed_ = true;
        std::fprintf(stderr, "quorvale: the X keyboard cannot be read: %s\n", error.c_str());
    }
    return keyboard_.get();
}

void X11Input::StartTyping() {
    xkb_keymap* keymap = keyboard_->Keymap();
    if (typing_ == nullptr || xkb_state_get_keymap(typing_) != keymap) {
        if (typing_) xkb_state_unref(typing_);
        if (scratch_) xkb_state_unref(scratch_);
        typing_ = xkb_state_new(keymap);
        scratch_ = xkb_state_new(keymap);
    }
    CopyState(typing_, keyboard_->ServerState());
    IndexKeymap();
}

void X11Input::IndexKeymap() {
    xkb_keymap* keymap = keyboard_->Keymap();
    if (indexed_ == keymap) return;
    indexed_ = keymap;
    // A key holds a modifier when pressing it alone sets that modifier and no other, and locks
    // nothing (Caps Lock sets Lock while it is down, but switches it too).
    std::fill(std::begin(modifierKeys_), std::end(modifierKeys_), 0);
    keysOf_.clear();
    for (xkb_keycode_t k = xkb_keymap_min_keycode(keymap); k <= xkb_keymap_max_keycode(keymap) && k < 256;
         ++k) {
        xkb_state_update_mask(scratch_, 0, 0, 0, 0, 0, 0);
        xkb_state_update_key(scratch_, k, XKB_KEY_DOWN);
        const std::uint32_t mods = xkb_state_serialize_mods(scratch_, XKB_STATE_MODS_DEPRESSED);
        const bool locks = xkb_state_serialize_mods(scratch_, XKB_STATE_MODS_LOCKED) != 0;
        if (!locks && std::popcount(mods) == 1 && mods < 0x100 && modifierKeys_[std::countr_zero(mods)] == 0)
            modifierKeys_[std::countr_zero(mods)] = static_cast<unsigned char>(k);
        xkb_state_update_key(scratch_, k, XKB_KEY_UP);
        IndexKey(keymap, k);
    }
}

void X11Input::IndexKey(xkb_keymap* keymap, xkb_keycode_t key) {
    // Every character a level gives, in both cases (Caps Lock turns a level's letter over).
    auto add = [&](std::uint32_t at) {
        std::vector<unsigned char>& keys = keysOf_[at];
        if (keys.empty() || keys.back() != key) keys.push_back(static_cast<unsigned char>(key));
    };
    for (xkb_layout_index_t layout = 0; layout < xkb_keymap_num_layouts_for_key(keymap, key); ++layout)
        for (xkb_level_index_t level = 0; level < xkb_keymap_num_levels_for_key(keymap, key, layout);
             ++level) {
            const xkb_keysym_t* syms = nullptr;
            if (xkb_keymap_key_get_syms_by_level(keymap, key, layout, level, &syms) != 1) continue;
            KeySym lower = 0, upper = 0;
            XConvertCase(syms[0], &lower, &upper);
            add(CharacterKey(syms[0]));
            add(CharacterKey(static_cast<xkb_keysym_t>(lower)));
            add(CharacterKey(static_cast<xkb_keysym_t>(upper)));
        }
}

bool X11Input::Gives(unsigned char keycode, std::uint32_t mods, XKeysym keysym) const {
    CopyState(scratch_, typing_, mods);
    return SameCharacter(xkb_state_key_get_one_sym(scratch_, keycode), keysym);
}

bool X11Input::FindStroke(XKeysym keysym, bool exactOnly, KeyStroke& out) const {
    // The stroke with the fewest modifiers to press that gives exactly the keysym, tried with the
    // masks of every level of a key that gives the character in either case (Caps Lock turns a
    // level's letter over); unless exactOnly, else one of a level that gives it, whatever a held
    // modifier makes of it.
    xkb_keymap* keymap = keyboard_->Keymap();
    const std::uint32_t active = xkb_state_serialize_mods(typing_, XKB_STATE_MODS_EFFECTIVE);
    const auto keys = keysOf_.find(CharacterKey(static_cast<xkb_keysym_t>(keysym)));
    if (keys == keysOf_.end()) return false;
    int best = -1;
    for (const unsigned char k : keys->second) {
        const xkb_layout_index_t layout = xkb_state_key_get_layout(typing_, k);
        if (layout == XKB_LAYOUT_INVALID) continue;
        for (xkb_level_index_t level = 0; level < xkb_keymap_num_levels_for_key(keymap, k, layout); ++level) {
            const xkb_keysym_t* syms = nullptr;
            const bool levelGives = xkb_keymap_key_get_syms_by_level(keymap, k, layout, level, &syms) == 1 &&
                                    SameCharacter(syms[0], keysym);
            xkb_mod_mask_t masks[kMaxMasks];
            const std::size_t n =
                xkb_keymap_key_get_mods_for_level(keymap, k, layout, level, masks, kMaxMasks);
            for (std::size_t i = 0; i < n; ++i) {
                const std::uint32_t press = masks[i] & ~active;
                bool reachable = press < 0x100;
                for (std::uint32_t m = press; m != 0 && reachable; m &= m - 1)
                    reachable = modifierKeys_[std::countr_zero(m)] != 0;
                if (!reachable) continue;
                const bool exact = Gives(static_cast<unsigned char>(k), press, keysym);
                if (!exact && (exactOnly || !levelGives)) continue;
                const int cost = std::popcount(press) + (exact ? 0 : 100);
                if (best >= 0 && cost >= best) continue;
                best = cost;
                out = KeyStroke{static_cast<unsigned char>(k), press};
            }
        }
    }
    return best >= 0;
}

unsigned char X11Input::KeyOfKeysym(XKeysym keysym) const {
    // A named key's keysym, at the first level of the active layout, else anywhere in the map.
    const auto keys = keysOf_.find(CharacterKey(static_cast<xkb_keysym_t>(keysym)));
    if (keys == keysOf_.end()) return 0;
    xkb_keymap* keymap = keyboard_->Keymap();
    unsigned char anywhere = 0;
    for (const unsigned char k : keys->second) {
        const xkb_layout_index_t active = xkb_state_key_get_layout(typing_, k);
        for (xkb_layout_index_t layout = 0; layout < xkb_keymap_num_layouts_for_key(keymap, k); ++layout) {
            for (xkb_level_index_t level = 0; level < xkb_keymap_num_levels_for_key(keymap, k, layout);
                 ++level) {
                const xkb_keysym_t* syms = nullptr;
                if (xkb_keymap_key_get_syms_by_level(keymap, k, layout, level, &syms) != 1 ||
                    syms[0] != keysym)
                    continue;
                if (layout == active && level == 0) return k;
                if (anywhere == 0) anywhere = k;
            }
        }
    }
    return anywhere;
}

bool X11Input::BeginKeys(const std::vector<XKeysym>& chars, const std::vector<XKeysym>& keys) {
    EndKeys();
    if (!Keyboard() || !keyboard_->Refresh()) return false;
    StartTyping();
    std::vector<XKeysym> missing;
    auto note = [&missing](XKeysym sym) {
        if (std::find(missing.begin(), missing.end(), sym) == missing.end()) missing.push_back(sym);
    };
    KeyStroke stroke;
    for (XKeysym sym : chars)
        if (!FindStroke(KeymapKeysym(sym), true, stroke)) note(KeymapKeysym(sym));
    for (XKeysym sym : keys)
        if (KeyOfKeysym(sym) == 0) note(sym);
    return missing.empty() || BindSpareKeys(missing);
}

bool X11Input::BindSpareKeys(const std::vector<XKeysym>& missing) {
    xkb_keymap* keymap = keyboard_->Keymap();
    std::vector<unsigned char> spare;
    for (xkb_keycode_t k = xkb_keymap_min_keycode(keymap); k <= xkb_keymap_max_keycode(keymap) && k < 256;
         ++k)
        if (xkb_keymap_num_layouts_for_key(keymap, k) == 0) spare.push_back(static_cast<unsigned char>(k));
    if (missing.size() > spare.size()) return false;
    for (std::size_t i = 0; i < missing.size(); ++i) {
        // A letter is bound with both its cases, as the keymap's own letters are, so Shift and
        // Caps Lock act on it as on them; any other keysym at both levels.
        const bool letter = HasTwoCases(missing[i]);
        KeySym lower = 0, upper = 0;
        XConvertCase(missing[i], &lower, &upper);
        KeySym levels[2] = {letter ? lower : missing[i], letter ? upper : missing[i]};
        keyboard_->NoteOwnKey(spare[i]);
        XChangeKeyboardMapping(display_, spare[i], 2, levels, 1);
        boundCodes_.push_back(spare[i]);
        if (letter) {
            bound_[lower] = BoundKey{spare[i], 0};
            bound_[upper] = BoundKey{spare[i], 1};
        } else {
            bound_[missing[i]] = BoundKey{spare[i], -1};
        }
    }
    Sync();
    return true;
}

void X11Input::EndKeys() {
    if (boundCodes_.empty()) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(kKeymapSettleMs));
    for (unsigned char keycode : boundCodes_) {
        KeySym none[2] = {NoSymbol, NoSymbol};
        XChangeKeyboardMapping(display_, keycode, 2, none, 1);
    }
    boundCodes_.clear();
    bound_.clear();
    Sync();
}

bool X11Input::HasKey(XKeysym keysym) const {
    return bound_.count(keysym) != 0 || (keyboard_ && typing_ && KeyOfKeysym(keysym) != 0);
}

void X11Input::FakeKey(unsigned char keycode, bool down) {
    XTestFakeKeyEvent(display_, keycode, down ? True : False, CurrentTime);
    // The keys' own effect on the state (a modifier held, Caps Lock switched), as the server has it.
    if (typing_) xkb_state_update_key(typing_, keycode, down ? XKB_KEY_DOWN : XKB_KEY_UP);
}

bool X11Input::PressKeysym(XKeysym keysym, bool down) {
    const auto bound = bound_.find(keysym);
    const unsigned char keycode =
        bound != bound_.end() ? bound->second.keycode : (typing_ ? KeyOfKeysym(keysym) : 0);
    if (keycode == 0) return false;
    FakeKey(keycode, down);
    Sync();
    return true;
}

void X11Input::TypeBoundKey(const BoundKey& key, XKeysym keysym) {
    const std::uint32_t active = xkb_state_serialize_mods(typing_, XKB_STATE_MODS_EFFECTIVE);
    bool shift = key.level == 1;
    if (key.level >= 0 && HasTwoCases(keysym) && (active & kLockMod))
        shift = !shift;  // Caps Lock turns it over
    const unsigned char shiftKey = modifierKeys_[std::countr_zero(kShiftMod)];
    const bool pressShift = shift && !(active & kShiftMod) && shiftKey != 0;
    if (pressShift) FakeKey(shiftKey, true);
    FakeKey(key.keycode, true);
    FakeKey(key.keycode, false);
    if (pressShift) FakeKey(shiftKey, false);
}

bool X11Input::TypeKeysym(XKeysym character) {
    if (!typing_) return false;
    const XKeysym keysym = KeymapKeysym(character);
    // The layout's own key first: a bound letter's other case may be one of the layout's.
    KeyStroke stroke;
    const bool own = FindStroke(keysym, true, stroke);
    const auto bound = bound_.find(keysym);
    if (!own && bound != bound_.end()) {
        TypeBoundKey(bound->second, keysym);
    } else {
        if (!own && !FindStroke(keysym, false, stroke)) return false;
        for (std::uint32_t m = stroke.mods; m != 0; m &= m - 1)
            FakeKey(modifierKeys_[std::countr_zero(m)], true);
        FakeKey(stroke.keycode, true);
        FakeKey(stroke.keycode, false);
        for (int bit = 7; bit >= 0; --bit)
            if (stroke.mods & (1u << bit)) FakeKey(modifierKeys_[bit], false);
    }
    Sync();
    return true;
}

}  // namespace qv
