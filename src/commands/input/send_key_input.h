// One key of a key string typed on the desktop's own keyboard (a desktop that cannot post
// keystrokes to one window): the modifiers pressed in the order Alt, Shift, Ctrl and released in
// the reverse order around the key, which goes to whatever has the input focus.
#pragma once

#include <string_view>

#include "commands/input/key_string.h"
#include "platform/desktop.h"

namespace qv {

// Readies the keyboard for every key of text (each of which can be sent); false when some
// character cannot be typed on it (nothing is typed then).
bool BeginTypingKeys(Desktop& desktop, std::string_view text);

// Types one key (key.missing is false).
void TypeOneKey(Desktop& desktop, const ParsedKey& key);

}  // namespace qv
