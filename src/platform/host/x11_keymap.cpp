// The server's keyboard through libxkbcommon-x11 (see x11_keymap.h).
#include "platform/host/x11_keymap.h"

#include <xcb/xcb.h>
// The keyboard extension's header names a field after a C++ keyword.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wkeyword-macro"
#endif
// The rename lasts for this one header and is undone right after it, so the headers that follow
// see the real keyword.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdlib>

namespace qv {
namespace {

// The same four kinds TakeEvent has cases for: a kind added here does nothing until it gets a case
// there.
constexpr std::uint16_t kEvents = XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY |
                                  XCB_XKB_EVENT_TYPE_STATE_NOTIFY | XCB_XKB_EVENT_TYPE_INDICATOR_STATE_NOTIFY;
constexpr std::uint16_t kMapParts = XCB_XKB_MAP_PART_KEY_TYPES | XCB_XKB_MAP_PART_KEY_SYMS |
                                    XCB_XKB_MAP_PART_MODIFIER_MAP | XCB_XKB_MAP_PART_EXPLICIT_COMPONENTS |
                                    XCB_XKB_MAP_PART_KEY_ACTIONS | XCB_XKB_MAP_PART_VIRTUAL_MODS |
                                    XCB_XKB_MAP_PART_VIRTUAL_MOD_MAP;
// These are the six values xkb_state_update_mask takes in TakeEvent. A part left out could change
// without an event, and state_ would fall behind the server.
constexpr std::uint16_t kStateParts = XCB_XKB_STATE_PART_MODIFIER_BASE | XCB_XKB_STATE_PART_MODIFIER_LATCH |
                                      XCB_XKB_STATE_PART_MODIFIER_LOCK | XCB_XKB_STATE_PART_GROUP_BASE |
                                      XCB_XKB_STATE_PART_GROUP_LATCH | XCB_XKB_STATE_PART_GROUP_LOCK;

// Every range of keys a map notification names lies within the given keys.
bool RangeWithin(std::uint8_t first, std::uint8_t count, const std::bitset<256>& keys) {
    // The counter is wider than the event's bytes: first 250 with count 10 ends at 260, and the
    // 256 bound stops it before test() would throw. A count of 0 names no key and passes.
    for (unsigned k = first; k < unsigned{first} + count && k < 256; ++k)
        if (!keys.test(k)) return false;
    return true;
}

}  // namespace

// Each early return drops the half-built object, and the destructor releases what was acquired by
// then.
std::unique_ptr<X11Keymap> X11Keymap::Open(const char* displayName, std::string& error) {
    std::unique_ptr<X11Keymap> k(new X11Keymap());
    k->c_ = xcb_connect(displayName, nullptr);
    // xcb_connect gives an object even when it fails, so the error has to be asked for, and that
    // object still needs its disconnect.
    if (xcb_connection_has_error(k->c_)) {
        error = "cannot open a connection for the keyboard";
        return nullptr;
    }
    if (!xkb_x11_setup_xkb_extension(k->c_, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                     XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &k->eventBase_,
                                     nullptr)) {
        error = "the X server's keyboard extension is too old for libxkbcommon";
        return nullptr;
    }
    k->device_ = xkb_x11_get_core_keyboard_device_id(k->c_);
    k->context_ = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (k->device_ < 0 || !k->context_) {
        error = "the X server names no core keyboard";
        return nullptr;
    }
    // With the clear and selectAll arguments 0, these pairs decide what is heard: the affect field
    // names the bits to set, its partner their new value. Map notifications have no field here and
    // take theirs from the two kMapParts arguments.
    xcb_xkb_select_events_details_t details{};
    details.affectNewKeyboard = details.newKeyboardDetails = XCB_XKB_NKN_DETAIL_KEYCODES;
    details.affectState = details.stateDetails = kStateParts;
    details.affectIndicatorState = details.indicatorStateDetails = 0xFFFFFFFFu;
    xcb_xkb_select_events_aux(k->c_, static_cast<xcb_xkb_device_spec_t>(k->device_), kEvents, 0, 0, kMapParts,
                              kMapParts, &details);
    // Selected before the first read, so no change between the read and the events is missed.
    k->Resync();
    // stale_ starts true, so Resync has normally read the keymap already and this takes just what
    // came since. Resync drops Refresh's result; a failed read is tried again here and reported.
    if (!k->Refresh()) {
        error = "cannot read the X server's keymap";
        return nullptr;
    }
    return k;
}

X11Keymap::~X11Keymap() {
    if (state_) xkb_state_unref(state_);
    if (keymap_) xkb_keymap_unref(keymap_);
    if (context_) xkb_context_unref(context_);
    if (c_) xcb_disconnect(c_);
}

bool X11Keymap::ReadKeymap() {
    // The new pair is complete before the old one is released: on failure the old keymap and state
    // stay usable and stale_ stays set, so the next Refresh tries again. On success, pointers
    // taken earlier from Keymap() or ServerState() are no longer kept alive by this object.
    xkb_keymap* keymap = xkb_x11_keymap_new_from_device(context_, c_, device_, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!keymap) return false;
    xkb_state* state = xkb_x11_state_new_from_device(keymap, c_, device_);
    if (!state) {
        xkb_keymap_unref(keymap);
        return false;
    }
    if (state_) xkb_state_unref(state_);
    if (keymap_) xkb_keymap_unref(keymap_);
    keymap_ = keymap;
    state_ = state;
    stale_ = false;
    return true;
}

bool X11Keymap::OnlyOwnKeys(const void* event) const {
    const auto* e = static_cast<const xcb_xkb_map_notify_event_t*>(event);
    // Key types and virtual modifiers belong to the whole keymap, not to a range of keys, so such
    // a change cannot be put down to own keys.
    if (e->changed & (XCB_XKB_MAP_PART_KEY_TYPES | XCB_XKB_MAP_PART_VIRTUAL_MODS)) return false;
    // With keycode 200 noted, a change of symbols with first 200 and count 1, the other counts 0,
    // passes; count 2 takes in 201 and marks the keymap stale.
    return RangeWithin(e->firstKeySym, e->nKeySyms, ownKeys_) &&
           RangeWithin(e->firstKeyAct, e->nKeyActs, ownKeys_) &&
           RangeWithin(e->firstKeyBehavior, e->nKeyBehavior, ownKeys_) &&
           RangeWithin(e->firstKeyExplicit, e->nKeyExplicit, ownKeys_) &&
           RangeWithin(e->firstModMapKey, e->nModMapKeys, ownKeys_) &&
           RangeWithin(e->firstVModMapKey, e->nVModMapKeys, ownKeys_);
}

void X11Keymap::TakeEvent(const void* event) {
    const auto* any = static_cast<const xcb_generic_event_t*>(event);
    // The extension's events share one response type; the mask drops the bit that marks an event
    // sent by another client.
    if ((any->response_type & 0x7F) != eventBase_) return;
    switch (any->pad0) {  // the extension's own event code
        case XCB_XKB_NEW_KEYBOARD_NOTIFY:
            stale_ = true;
            break;
        case XCB_XKB_MAP_NOTIFY:
            if (!OnlyOwnKeys(event)) stale_ = true;
            break;
        case XCB_XKB_STATE_NOTIFY: {
            const auto* e = static_cast<const xcb_xkb_state_notify_event_t*>(event);
            // No state exists until the first ReadKeymap, which fetches the current one itself, so
            // an earlier event can be dropped.
            if (state_)
                xkb_state_update_mask(state_, e->baseMods, e->latchedMods, e->lockedMods,
                                      static_cast<xkb_layout_index_t>(e->baseGroup),
                                      static_cast<xkb_layout_index_t>(e->latchedGroup), e->lockedGroup);
            break;
        }
        case XCB_XKB_INDICATOR_STATE_NOTIFY:
            indicators_ = static_cast<const xcb_xkb_indicator_state_notify_event_t*>(event)->state;
            break;
        default:
            break;
    }
}

bool X11Keymap::Refresh() {
    // The queue is emptied before the keymap is looked at, so several map changes in a row cost
    // one read.
    while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
        TakeEvent(e);
        std::free(e);
    }
    // A fresh read brings the state too; the events until now are older than it.
    return !stale_ || ReadKeymap();
}

void X11Keymap::Resync() {
    xcb_xkb_get_indicator_state_reply_t* reply = xcb_xkb_get_indicator_state_reply(
        c_, xcb_xkb_get_indicator_state(c_, static_cast<xcb_xkb_device_spec_t>(device_)), nullptr);
    // The answer comes after every event the server sent before it: take those first.
    Refresh();
    // Events tell only of changes, so this reply is what gives Open the lights already on. Without
    // a reply the kept value stands.
    if (reply) indicators_ = reply->state;
    std::free(reply);
}

}  // namespace qv
