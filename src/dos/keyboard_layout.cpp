// US keyboard layout tables (see keyboard_layout.h).
#include "dos/keyboard_layout.h"

#include <array>
#include <string_view>

namespace qv {
namespace {

// Virtual-key codes used below.
enum : std::uint16_t {
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_RETURN = 0x0D,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12,
    VK_CAPITAL = 0x14,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    // The ten keypad digits follow this code without a gap, and so do the function keys after
    // VK_F1; the range tests in MapVirtualKey and ToAscii count on that.
    VK_NUMPAD0 = 0x60,
    VK_MULTIPLY = 0x6A,
    VK_ADD = 0x6B,
    VK_SUBTRACT = 0x6D,
    VK_DECIMAL = 0x6E,
    VK_DIVIDE = 0x6F,
    VK_F1 = 0x70,
};

// A key with a printable character: its virtual key, scan code, and the character typed plain
// and with Shift.
struct PrintableKey {
    std::uint8_t vk;
    std::uint8_t scan;
    char plain;
    char shifted;
};

// Each character stands on one key only, so the order of rows does not change an answer. Space has
// the same character twice; VkKeyScan tests plain first and so reports it without Shift. For
// letters, shifted must stay the capital, which GetKeyNameText shows as the key's name.
constexpr PrintableKey kPrintable[] = {
    {0x30, 0x0B, '0', ')'},  {0x31, 0x02, '1', '!'}, {0x32, 0x03, '2', '@'},  {0x33, 0x04, '3', '#'},
    {0x34, 0x05, '4', '$'},  {0x35, 0x06, '5', '%'}, {0x36, 0x07, '6', '^'},  {0x37, 0x08, '7', '&'},
    {0x38, 0x09, '8', '*'},  {0x39, 0x0A, '9', '('}, {0x41, 0x1E, 'a', 'A'},  {0x42, 0x30, 'b', 'B'},
    {0x43, 0x2E, 'c', 'C'},  {0x44, 0x20, 'd', 'D'}, {0x45, 0x12, 'e', 'E'},  {0x46, 0x21, 'f', 'F'},
    {0x47, 0x22, 'g', 'G'},  {0x48, 0x23, 'h', 'H'}, {0x49, 0x17, 'i', 'I'},  {0x4A, 0x24, 'j', 'J'},
    {0x4B, 0x25, 'k', 'K'},  {0x4C, 0x26, 'l', 'L'}, {0x4D, 0x32, 'm', 'M'},  {0x4E, 0x31, 'n', 'N'},
    {0x4F, 0x18, 'o', 'O'},  {0x50, 0x19, 'p', 'P'}, {0x51, 0x10, 'q', 'Q'},  {0x52, 0x13, 'r', 'R'},
    {0x53, 0x1F, 's', 'S'},  {0x54, 0x14, 't', 'T'}, {0x55, 0x16, 'u', 'U'},  {0x56, 0x2F, 'v', 'V'},
    {0x57, 0x11, 'w', 'W'},  {0x58, 0x2D, 'x', 'X'}, {0x59, 0x15, 'y', 'Y'},  {0x5A, 0x2C, 'z', 'Z'},
    {0xBA, 0x27, ';', ':'},  {0xBB, 0x0D, '=', '+'}, {0xBC, 0x33, ',', '<'},  {0xBD, 0x0C, '-', '_'},
    {0xBE, 0x34, '.', '>'},  {0xBF, 0x35, '/', '?'}, {0xC0, 0x29, '`', '~'},  {0xDB, 0x1A, '[', '{'},
    {0xDC, 0x2B, '\\', '|'}, {0xDD, 0x1B, ']', '}'}, {0xDE, 0x28, '\'', '"'}, {VK_SPACE, 0x39, ' ', ' '},
};

// Scan codes of the keys that type no printable character (or type it from the keypad).
struct ScanOf {
    std::uint8_t vk;
    std::uint8_t scan;
};
// Several keys may share a scan code: 0x25 and keypad 0x64 both give 0x4B, so a scan code alone
// does not lead back to one key. 0x7A, 0x7B and 0x87 are listed because their scan codes fall
// outside the two runs MapVirtualKey computes.
constexpr ScanOf kOtherScans[] = {
    {VK_BACK, 0x0E}, {VK_TAB, 0x0F},      {VK_RETURN, 0x1C},  {VK_SHIFT, 0x2A},  {VK_CONTROL, 0x1D},
    {VK_MENU, 0x38}, {VK_CAPITAL, 0x3A},  {VK_ESCAPE, 0x01},  {0x21, 0x49},      {0x22, 0x51},
    {0x23, 0x4F},    {0x24, 0x47},        {0x25, 0x4B},       {0x26, 0x48},      {0x27, 0x4D},
    {0x28, 0x50},    {0x2C, 0x37},        {0x2D, 0x52},       {0x2E, 0x53},      {0x60, 0x52},
    {0x61, 0x4F},    {0x62, 0x50},        {0x63, 0x51},       {0x64, 0x4B},      {0x65, 0x4C},
    {0x66, 0x4D},    {0x67, 0x47},        {0x68, 0x48},       {0x69, 0x49},      {VK_MULTIPLY, 0x37},
    {VK_ADD, 0x4E},  {VK_SUBTRACT, 0x4A}, {VK_DECIMAL, 0x53}, {VK_DIVIDE, 0x35}, {0x7A, 0x57},
    {0x7B, 0x58},    {0x87, 0x76},        {0x90, 0x45},       {0x91, 0x46},      {0xA0, 0x2A},
    {0xA1, 0x36},    {0xA2, 0x1D},        {0xA3, 0x1D},       {0xA4, 0x38},      {0xA5, 0x38},
};

// The control characters that Ctrl with a key (and Shift, for ^ and _) types.
struct CtrlChar {
    unsigned char ch;
    std::uint8_t vk;
    bool shift;
};
// VkKeyScan answers 0x1B with the Esc key before it gets here, so the first row matters only to
// ToAscii.
constexpr CtrlChar kCtrlChars[] = {
    {0x1B, 0xDB, false}, {0x1C, 0xDC, false}, {0x1D, 0xDD, false}, {0x1E, 0x36, true}, {0x1F, 0xBD, true},
};

const PrintableKey* PrintableOf(std::uint16_t vk) {
    for (const PrintableKey& key : kPrintable)
        if (key.vk == vk) return &key;
    return nullptr;
}

// Names of keys by scan code; the extended form where the same code has a second key.
struct KeyName {
    std::uint8_t scan;
    std::string_view plain;
    // Empty when the key has no second name; GetKeyNameText then gives the plain one even if the
    // extended bit is set.
    std::string_view extended;
};
constexpr KeyName kKeyNames[] = {
    {0x01, "Esc", ""},
    {0x0E, "Backspace", ""},
    {0x0F, "Tab", ""},
    {0x1C, "Enter", "Num Enter"},
    {0x1D, "Ctrl", "Right Ctrl"},
    {0x2A, "Shift", ""},
    {0x35, "/", "Num /"},
    {0x36, "Right Shift", ""},
    {0x37, "Num *", "Prnt Scrn"},
    {0x38, "Alt", "Right Alt"},
    {0x39, "Space", ""},
    {0x3A, "Caps Lock", ""},
    {0x45, "Num Lock", "Num Lock"},
    {0x46, "Scroll Lock", ""},
    {0x47, "Num 7", "Home"},
    {0x48, "Num 8", "Up"},
    {0x49, "Num 9", "Page Up"},
    {0x4A, "Num -", ""},
    {0x4B, "Num 4", "Left"},
    {0x4C, "Num 5", ""},
    {0x4D, "Num 6", "Right"},
    {0x4E, "Num +", ""},
    {0x4F, "Num 1", "End"},
    {0x50, "Num 2", "Down"},
    {0x51, "Num 3", "Page Down"},
    {0x52, "Num 0", "Insert"},
    {0x53, "Num Del", "Delete"},
    {0x57, "F11", ""},
    {0x58, "F12", ""},
};

}  // namespace

// The low byte of the result is the virtual key, the high byte the kKey flags to hold with it: 'A'
// gives kKeyShift in the high byte and 0x41 in the low one.
std::uint16_t VkKeyScan(unsigned char ansi) {
    for (const PrintableKey& key : kPrintable) {
        if (static_cast<unsigned char>(key.plain) == ansi) return key.vk;
        if (static_cast<unsigned char>(key.shifted) == ansi)
            return static_cast<std::uint16_t>(kKeyShift << 8 | key.vk);
    }
    // These codes must be caught before the Ctrl+letter range below, which would otherwise turn
    // 0x08 into Ctrl+H, 0x09 into Ctrl+I, 0x0A into Ctrl+J and 0x0D into Ctrl+M.
    switch (ansi) {
        case 0x08:
            return VK_BACK;
        case 0x09:
            return VK_TAB;
        case 0x0D:
            return VK_RETURN;
        case 0x1B:
            return VK_ESCAPE;  // the Esc key, before Ctrl+[
        case 0x0A:
            return static_cast<std::uint16_t>(kKeyCtrl << 8 | VK_RETURN);
        case 0x7F:
            return static_cast<std::uint16_t>(kKeyCtrl << 8 | VK_BACK);
        default:
            break;
    }
    // Code 3 becomes 0x43, the C key, with Ctrl.
    if (ansi >= 1 && ansi <= 26) return static_cast<std::uint16_t>(kKeyCtrl << 8 | (0x40 + ansi));
    for (const CtrlChar& c : kCtrlChars)
        if (c.ch == ansi)
            return static_cast<std::uint16_t>((kKeyCtrl | (c.shift ? kKeyShift : 0)) << 8 | c.vk);
    // No key types this character; NUL and every byte from 0x80 up end here.
    return 0xFFFF;
}

// Splits the packed answer of VkKeyScan into its key and flags; out is left untouched when the
// character has no key.
bool LayoutKeyOf(unsigned char ansi, LayoutKey& out) {
    const std::uint16_t scan = VkKeyScan(ansi);
    if (scan == 0xFFFF) return false;
    const std::uint16_t state = scan >> 8;
    out = LayoutKey{static_cast<std::uint8_t>(scan & 0xFF), (state & kKeyShift) != 0, (state & kKeyCtrl) != 0,
                    (state & kKeyAlt) != 0};
    return true;
}

std::uint16_t MapVirtualKey(std::uint16_t virtualKey) {
    if (const PrintableKey* key = PrintableOf(virtualKey)) return key->scan;
    for (const ScanOf& s : kOtherScans)
        if (s.vk == virtualKey) return s.scan;
    // F1 to F10 have consecutive scan codes, 0x3B to 0x44.
    if (virtualKey >= VK_F1 && virtualKey <= VK_F1 + 9)
        return static_cast<std::uint16_t>(0x3B + (virtualKey - VK_F1));
    // F13 to F23 run from 0x64 to 0x6E: 0x7C gives 0x64 and 0x86 gives 0x6E.
    if (virtualKey >= VK_F1 + 12 && virtualKey <= VK_F1 + 22)
        return static_cast<std::uint16_t>(0x64 + (virtualKey - VK_F1 - 12));
    return 0;
}

// The shift flags go in the high word and the scan code in the low word, so '!' gives kKeyShift <<
// 16 | 0x02. All bits set means no key.
std::uint32_t OemKeyScan(unsigned char oem) {
    if (oem >= 0x80) return 0xFFFFFFFF;  // the layout types no character of the upper half
    std::uint16_t key = VkKeyScan(oem);
    if (key == 0xFFFF) return 0xFFFFFFFF;
    std::uint16_t scan = MapVirtualKey(key & 0xFF);
    return static_cast<std::uint32_t>(key >> 8) << 16 | scan;
}

// Returns how many characters were written, 0 or 1; out[1] is never touched and no NUL is added.
// keyState is indexed by virtual key and must reach at least VK_CAPITAL.
int ToAscii(std::uint16_t virtualKey, std::uint16_t /*scanCode*/, const std::uint8_t* keyState, char out[2]) {
    bool shift = (keyState[VK_SHIFT] & 0x80) != 0;
    bool ctrl = (keyState[VK_CONTROL] & 0x80) != 0;
    bool alt = (keyState[VK_MENU] & 0x80) != 0;
    // Caps Lock counts by its toggle, the low bit, while the other three count by being held down,
    // the high bit.
    bool caps = (keyState[VK_CAPITAL] & 0x01) != 0;
    auto give = [out](int c) {
        out[0] = static_cast<char>(c);
        return 1;
    };
    // Alt without Ctrl changes nothing here: the key types what it would alone.
    if (ctrl && alt) return 0;  // no characters on Ctrl+Alt in this layout
    if (ctrl) {
        // Shift and Caps Lock make no difference with Ctrl: the C key, 0x43, gives 3 either way.
        if (virtualKey >= 0x41 && virtualKey <= 0x5A) return give(virtualKey - 0x40);
        if (virtualKey == VK_RETURN) return give('\n');
        if (virtualKey == VK_BACK) return give(0x7F);
        if (virtualKey == VK_SPACE) return give(' ');
        if (virtualKey == VK_ESCAPE) return give(0x1B);
        // Shift must match exactly: Ctrl+Shift+6 gives 0x1E, while Ctrl+6 gives nothing.
        for (const CtrlChar& c : kCtrlChars)
            if (c.vk == virtualKey && c.shift == shift) return give(c.ch);
        return 0;
    }
    if (const PrintableKey* key = PrintableOf(virtualKey)) {
        bool isLetter = virtualKey >= 0x41 && virtualKey <= 0x5A;
        // Shift and Caps Lock cancel each other on letters; digits and punctuation ignore Caps
        // Lock.
        bool upper = isLetter ? (shift != caps) : shift;
        return give(static_cast<unsigned char>(upper ? key->shifted : key->plain));
    }
    // Num Lock is not looked at, since the virtual key already says that a digit is meant.
    if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD0 + 9)
        return give('0' + (virtualKey - VK_NUMPAD0));
    switch (virtualKey) {
        case VK_BACK:
            return give(0x08);
        case VK_TAB:
            return give('\t');
        case VK_RETURN:
            return give('\r');
        case VK_ESCAPE:
            return give(0x1B);
        case VK_MULTIPLY:
            return give('*');
        case VK_ADD:
            return give('+');
        case VK_SUBTRACT:
            return give('-');
        case VK_DECIMAL:
            return give('.');
        case VK_DIVIDE:
            return give('/');
        default:
            return 0;
    }
}

// Bits 16 to 23 of keyData hold the scan code and bit 24 marks the extended key: 0x01480000 gives
// "Up", 0x00480000 gives "Num 8".
Text GetKeyNameText(std::uint32_t keyData) {
    auto scan = static_cast<std::uint8_t>((keyData >> 16) & 0xFF);
    bool extended = (keyData & (1u << 24)) != 0;
    // This table goes first because 0x35 is also the printable slash key, whose extended form must
    // come out as "Num /".
    for (const KeyName& name : kKeyNames)
        if (name.scan == scan) return Text(extended && !name.extended.empty() ? name.extended : name.plain);
    if (scan >= 0x3B && scan <= 0x44) return Text("F" + std::to_string(scan - 0x3B + 1));
    // 0x64 gives F13 and 0x6E gives F23; F24 lies apart at 0x76, as in MapVirtualKey.
    if (scan >= 0x64 && scan <= 0x6E) return Text("F" + std::to_string(scan - 0x64 + 13));
    if (scan == 0x76) return Text("F24");
    for (const PrintableKey& key : kPrintable) {
        if (key.scan != scan || key.vk == VK_SPACE) continue;
        // Letter keys are named by their capital, other keys by the character typed without Shift,
        // so 0x1E gives "A" and 0x02 gives "1".
        char c = key.vk >= 0x41 && key.vk <= 0x5A ? key.shifted : key.plain;
        return Text(std::string_view(&c, 1));
    }
    // A scan code that no table or range knows has an empty name.
    return Text();
}

}  // namespace qv
