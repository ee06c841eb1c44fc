// One key of a key string delivered as posted keyboard messages: the modifiers pressed in the
// order Alt, Shift, Ctrl and released in the reverse order around the key, each press reflected
// in the keyboard state, a yield after each message so the target takes them in order.
#pragma once

#include <cstdint>

#include "commands/input/key_string.h"
#include "platform/desktop.h"

namespace qv {

// What lives for one SENDKEYS command.
struct KeySendState {
    Desktop& desktop;
    Hwnd mainWindow;       // whose queue the yields look at
    KeyboardState keys{};  // the copy taken before the first key; only the modifiers change
    std::uint8_t altScan = 0, ctrlScan = 0, shiftScan = 0;
};

// Takes the keyboard-state copy and the modifiers' scan codes.
void BeginKeySending(KeySendState& s);

// The window the next key goes to: the focus window (the active one when no window has the
// focus) followed up its owners to the one that has none; 0 when there is no such window.
Hwnd KeyTarget(const Desktop& desktop);

// Posts one key (key.missing is false) to target.
void SendOneKey(KeySendState& s, Hwnd target, const ParsedKey& key);

}  // namespace qv
