// GETKEY $V: waits for the first key pressed anywhere, Shift and Ctrl alone included, swallows
// it, and stores the key's name.
#include "commands/input/key_capture.h"
#include "core/handlers.h"
#include "dos/keyboard_layout.h"
#include "state/context.h"
#include "values/variables.h"

namespace qv {
namespace {

constexpr std::size_t kKeyNameChars = 127;
constexpr std::uint32_t kReleaseBit = 0x80000000;

// Catches the first press; swallows every event while installed.
std::int32_t KEYHOOK(KeyCapture& capture, const Desktop&, std::uint16_t, std::uint32_t keyData) {
    if (!capture.caught && (keyData & kReleaseBit) == 0) {
        capture.keyData = keyData;
        capture.caught = true;
    }
    return 1;
}

}  // namespace

Status HandleGetKey(Context& ctx, const CommandRecord& rec) {
    KeyCapture capture;
    if (Status s = CaptureKey(ctx, rec, KEYHOOK, capture); s != ST_OK) return s;
    Text name = GetKeyNameText(capture.keyData);
    name.truncate(kKeyNameChars);
    return StoreString(ctx, rec.varType[0], rec.varIndex[0], name.view());
}

}  // namespace qv
