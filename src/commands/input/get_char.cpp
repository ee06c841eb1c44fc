// GETCHAR $V: waits for a key that types a character, swallows it and stores the character(s).
// Shift, Ctrl, Caps Lock and Num Lock reach the system, so their states apply to the key that
// follows; Alt and keys that type nothing (F1) are swallowed and the wait goes on.
#include "commands/input/key_capture.h"
#include "core/handlers.h"
#include "dos/keyboard_layout.h"
#include "state/context.h"
#include "values/variables.h"

namespace qv {
namespace {

constexpr std::uint32_t kReleaseBit = 0x80000000;
constexpr int kLowerCaseOffset = 'a' - 'A';

bool PassesThrough(std::uint8_t vk) {
    return vk == VK_CAPITAL || vk == VK_NUMLOCK || vk == VK_CONTROL || vk == VK_SHIFT;
}

// A letter is upper case when exactly one of Shift and Caps Lock is on, as typing gives it.
char LetterTyped(const Desktop& desktop, std::uint8_t vk) {
    const bool shift = (static_cast<std::uint16_t>(desktop.GetKeyState(VK_SHIFT)) & kKeyStateDown) != 0;
    const bool caps = (static_cast<std::uint16_t>(desktop.GetKeyState(VK_CAPITAL)) & kKeyStateToggled) != 0;
    return static_cast<char>(shift != caps ? vk : vk + kLowerCaseOffset);
}

std::int32_t CHARHOOK(KeyCapture& capture, const Desktop& desktop, std::uint16_t wParam,
                      std::uint32_t lParam) {
    const auto vk = static_cast<std::uint8_t>(wParam & 0xFF);
    if (vk == VK_MENU) return 1;
    if (PassesThrough(vk)) return 0;
    if ((lParam & kReleaseBit) != 0 || capture.caught) return 1;
    if (vk >= 'A' && vk <= 'Z') {
        const char c = LetterTyped(desktop, vk);
        capture.text.assign(std::string_view(&c, 1));
        capture.caught = true;
        return 1;
    }
    KeyboardState keys;
    desktop.GetKeyboardState(keys);
    char typed[2] = {};
    const int n = ToAscii(vk, static_cast<std::uint16_t>(lParam >> 16), keys.data(), typed);
    if (n == 1 || n == 2) {
        capture.text.assign(std::string_view(typed, static_cast<std::size_t>(n)));
        capture.caught = true;
    }
    return 1;
}

}  // namespace

Status HandleGetChar(Context& ctx, const CommandRecord& rec) {
    KeyCapture capture;
    if (Status s = CaptureKey(ctx, rec, CHARHOOK, capture); s != ST_OK) return s;
    return StoreString(ctx, rec.varType[0], rec.varIndex[0], capture.text.view());
}

}  // namespace qv
