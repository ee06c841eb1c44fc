// X11Keymap: the X server's keyboard as libxkbcommon reads it, over a connection of its own
// that hears the keyboard extension's events: the keymap with its layouts and levels, the
// server's modifier and layout state, and the lights. What the events say is kept, so a look at
// the lights or the state costs no round trip; a keymap change (a new layout, keys rebound by
// another client) marks the keymap for one re-read at the next look that needs it, never per key.
#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <string>

struct xcb_connection_t;
struct xkb_context;
struct xkb_keymap;
struct xkb_state;

namespace qv {

class X11Keymap {
  public:
    // nullptr, with the reason in error, when the display or its keyboard extension cannot be read.
    static std::unique_ptr<X11Keymap> Open(const char* displayName, std::string& error);
    ~X11Keymap();
    X11Keymap(const X11Keymap&) = delete;
    X11Keymap& operator=(const X11Keymap&) = delete;

    // Takes every event that has come, without waiting; re-reads the keymap when one changed it.
    // False when the keymap cannot be read.
    bool Refresh();
    // Asks the server for its lights and takes every event sent before the answer: after a change
    // this program made through another connection, the kept state is the server's.
    void Resync();

    xkb_keymap* Keymap() const { return keymap_; }
    // The server's state as the events last told it.
    xkb_state* ServerState() const { return state_; }
    // The lights that are on, one bit per indicator of the keymap.
    std::uint32_t Indicators() const { return indicators_; }

    // Keycodes whose map this program changes itself: their changes do not make the keymap stale.
    void NoteOwnKey(unsigned char keycode) { ownKeys_.set(keycode); }

  private:
    X11Keymap() = default;
    bool ReadKeymap();
    void TakeEvent(const void* event);
    bool OnlyOwnKeys(const void* mapNotify) const;

    xcb_connection_t* c_ = nullptr;
    xkb_context* context_ = nullptr;
    xkb_keymap* keymap_ = nullptr;
    xkb_state* state_ = nullptr;
    std::int32_t device_ = -1;
    std::uint8_t eventBase_ = 0;
    std::uint32_t indicators_ = 0;
    bool stale_ = true;
    std::bitset<256> ownKeys_;
};

}  // namespace qv
