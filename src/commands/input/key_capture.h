// The wait of GETKEY and GETCHAR: a keyboard hook installed for the wait, and the state it shares
// with the waiting command. While the wait lasts the program's own messages are dispatched as
// the message loop would (the run timer's ticks are dropped by its re-entrancy flag), so its
// windows stay alive. The wait ends when the hook has caught a key, on Ctrl+Break, or when the
// desktop knows that no key can come any more.
#pragma once

#include <cstdint>

#include "dos/text.h"
#include "platform/desktop.h"
#include "state/command_record.h"
#include "state/status.h"

namespace qv {

struct Context;

// Written by the hook procedure, read by the waiting command once caught is set.
struct KeyCapture {
    bool caught = false;        // the capture flag
    std::uint32_t keyData = 0;  // the key press's data (GETKEY)
    Text text;                  // the typed character(s) (GETCHAR)
};

// A hook procedure: sees each key event (virtual-key code, key data with bit 31 set for a
// release); nonzero swallows it, 0 lets it reach the system.
using CaptureProc = std::int32_t (*)(KeyCapture& capture, const Desktop& desktop, std::uint16_t vk,
                                     std::uint32_t keyData);

// The command's steps up to the caught key: one pending keyboard message of the program's own
// queue dropped (a key typed ahead into its windows is not the answer; other messages are kept),
// argument 1 checked to name a string variable or string array element (ST_MISSING_PARAM,
// ST_INVALID_PARAM), then the wait with hook installed. ST_OK when capture.caught,
// ST_USER_BREAK on Ctrl+Break, ST_COMMAND_FAILED when no key can come or the hook cannot be
// had (another program holds the keyboard), ST_CANNOT_USE without a keyboard hook. The hook is
// removed on every way out of the wait.
Status CaptureKey(Context& ctx, const CommandRecord& rec, CaptureProc hook, KeyCapture& capture);

}  // namespace qv
