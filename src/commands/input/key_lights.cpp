// KEYON, KEYOFF and TOGGLE key: Num Lock, Caps Lock or Scroll Lock switched by rewriting its byte
// of the keyboard state (the held bit goes too); the first character of the word or string
// alone names the light. An empty text is ST_EMPTY_STRING like every other empty argument. A
// light that the desktop could not switch (a keyboard without it) reads back unchanged and is
// reported as ST_COMMAND_FAILED rather than passed over.
#include "core/arg_text.h"
#include "core/command_table.h"
#include "core/handlers.h"
#include "platform/desktop.h"
#include "state/context.h"

namespace qv {
namespace {

// The light's key from the first character, 0 when it names none.
std::uint8_t LightKey(char first) {
    switch (first) {
        case 'N':
        case 'n':
            return VK_NUMLOCK;
        case 'C':
        case 'c':
            return VK_CAPITAL;
        case 'S':
        case 's':
            return VK_SCROLL;
        default:
            return 0;
    }
}

std::uint8_t NewLightByte(std::int16_t command, std::uint8_t old) {
    if (command == CMD_KEYON) return kKeyToggled;
    if (command == CMD_KEYOFF) return 0;
    return (old & kKeyToggled) ? 0 : kKeyToggled;
}

}  // namespace

Status HandleKeyLight(Context& ctx, const CommandRecord& rec) {
    if (rec.argCount < 1) return ST_MISSING_PARAM;
    if (rec.kind[0] != ARG_WORD && rec.kind[0] != ARG_STRING) return ST_INVALID_PARAM;
    Text text;
    if (!ReadArgText(ctx, rec, 0, text)) return ST_ABORT;
    if (text.empty()) return ST_EMPTY_STRING;
    const std::uint8_t vk = LightKey(text[0]);
    if (vk == 0) return ST_INVALID_KEY_OPTION;
    Desktop* desktop = ctx.platform.desktop;
    if (desktop == nullptr) return ST_CANNOT_USE;
    const bool hardwareInput = desktop->EnableHardwareInput(false);
    KeyboardState keys;
    desktop->GetKeyboardState(keys);
    keys[vk] = NewLightByte(rec.command, keys[vk]);
    desktop->SetKeyboardState(keys);
    desktop->EnableHardwareInput(hardwareInput);
    const bool on = (desktop->GetKeyState(vk) & kKeyStateToggled) != 0;
    return on == ((keys[vk] & kKeyToggled) != 0) ? ST_OK : ST_COMMAND_FAILED;
}

}  // namespace qv
