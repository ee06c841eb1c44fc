// The US keyboard tables: characters to keys, keys to scan codes and back to characters, names.
#include "dos/keyboard_layout.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace qv {
namespace {

// Checks the US keyboard tables in each direction and then against each other. VkKeyScan turns a
// character into a key and shift state, MapVirtualKey turns the key into a scan code, and ToAscii
// takes both with a 256-byte key state and gives the text back. The round-trip test chains these
// calls, so an entry edited in one table has to agree with the others. Key names are looked up
// separately, from a scan code packed into a larger word.
TEST(KeyboardLayout, VkKeyScanGivesKeyAndShiftState) {
    struct Case {
        unsigned char ch;
        std::uint16_t key;
    };
    // The low byte is the key and the high byte the shift state, 1 for Shift and 2 for Ctrl. So
    // 'A' is 0x0141, Shift with key 0x41, and '\n' is 0x020D, Ctrl with Enter. 0xFFFF says that no
    // key types the character.
    const Case cases[] = {
        {'a', 0x0041},  {'A', 0x0141},  {'z', 0x005A},  {'0', 0x0030},  {'9', 0x0039},  {'!', 0x0131},
        {'@', 0x0132},  {')', 0x0130},  {' ', 0x0020},  {';', 0x00BA},  {':', 0x01BA},  {'"', 0x01DE},
        {'~', 0x01C0},  {'\\', 0x00DC}, {'|', 0x01DC},  {'\r', 0x000D}, {'\t', 0x0009}, {0x1B, 0x001B},
        {0x01, 0x0241}, {'\n', 0x020D}, {0xE9, 0xFFFF}, {0xC4, 0xFFFF}, {0xFF, 0xFFFF},
    };
    for (const Case& c : cases) EXPECT_EQ(VkKeyScan(c.ch), c.key) << int(c.ch);
}

TEST(KeyboardLayout, MapVirtualKeyGivesScanCodes) {
    struct Case {
        std::uint16_t vk;
        std::uint16_t scan;
    };
    // A key without a scan code gives 0, as 0x2F does.
    const Case cases[] = {
        {0x41, 0x1E}, {0x5A, 0x2C}, {0x31, 0x02}, {0x30, 0x0B}, {0x10, 0x2A}, {0x11, 0x1D},
        {0x12, 0x38}, {0x0D, 0x1C}, {0x08, 0x0E}, {0x2E, 0x53}, {0x70, 0x3B}, {0x79, 0x44},
        {0x7B, 0x58}, {0x87, 0x76}, {0x90, 0x45}, {0x6A, 0x37}, {0xBA, 0x27}, {0x2F, 0x00},
    };
    for (const Case& c : cases) EXPECT_EQ(MapVirtualKey(c.vk), c.scan) << std::hex << c.vk;
}

TEST(KeyboardLayout, OemKeyScanGivesShiftStateAndScanCode) {
    // The shift state sits in the high word and the scan code in the low one: 'A' is 1 over 0x1E.
    EXPECT_EQ(OemKeyScan('a'), 0x0000001Eu);
    EXPECT_EQ(OemKeyScan('A'), 0x0001001Eu);
    EXPECT_EQ(OemKeyScan('!'), 0x00010002u);
    EXPECT_EQ(OemKeyScan(0x82), 0xFFFFFFFFu);  // e acute in the OEM set: no key types it
}

TEST(KeyboardLayout, ToAsciiFollowsShiftCtrlAndCapsLock) {
    struct Case {
        std::uint16_t vk;
        bool shift, ctrl, caps;
        const char* text;
    };
    // Caps Lock turns letters only, and Shift undoes it: 0x41 with both gives "a", while 0x31
    // under Caps Lock stays "1". Empty text stands for a key that types nothing.
    const Case cases[] = {
        {0x41, false, false, false, "a"},   {0x41, true, false, false, "A"},
        {0x41, false, false, true, "A"},    {0x41, true, false, true, "a"},
        {0x31, true, false, false, "!"},    {0x31, false, false, true, "1"},
        {0x41, false, true, false, "\x01"}, {0xDB, false, true, false, "\x1B"},
        {0xBA, true, false, false, ":"},    {0x0D, false, false, false, "\r"},
        {0x65, false, false, false, "5"},   {0x70, false, false, false, ""},
        {0x10, true, false, false, ""},     {0x31, false, true, false, ""},
    };
    for (const Case& c : cases) {
        std::uint8_t state[256] = {};
        // Bit 0x80 marks a key held down and bit 0x01 a toggle switched on, which is why Caps Lock
        // is set differently.
        if (c.shift) state[0x10] = 0x80;
        if (c.ctrl) state[0x11] = 0x80;
        if (c.caps) state[0x14] = 0x01;
        char out[2] = {};
        int n = ToAscii(c.vk, MapVirtualKey(c.vk), state, out);
        EXPECT_EQ(std::string(out, static_cast<std::size_t>(n)), c.text) << std::hex << c.vk;
    }
}

TEST(KeyboardLayout, EveryKeyScanTypesItsCharacterBack) {
    for (int ch = 1; ch < 0x80; ++ch) {
        std::uint16_t key = VkKeyScan(static_cast<unsigned char>(ch));
        if (key == 0xFFFF) continue;
        std::uint8_t state[256] = {};
        // The shift bits become held keys again: 0x0141 sets the Shift entry and leaves key 0x41.
        if (key & 0x100) state[0x10] = 0x80;
        if (key & 0x200) state[0x11] = 0x80;
        char out[2] = {};
        std::uint16_t vk = key & 0xFF;
        ASSERT_EQ(ToAscii(vk, MapVirtualKey(vk), state, out), 1) << ch;
        EXPECT_EQ(static_cast<unsigned char>(out[0]), ch);
        EXPECT_NE(MapVirtualKey(vk), 0) << "a typing key has a scan code: " << ch;
        // For 'A' this compares with (1 << 16) | 0x1E, which is 0x0001001E.
        EXPECT_EQ(OemKeyScan(static_cast<unsigned char>(ch)),
                  (std::uint32_t(key >> 8) << 16) | MapVirtualKey(vk));
    }
}

TEST(KeyboardLayout, KeyNamesComeFromScanCodeAndExtendedBit) {
    struct Case {
        std::uint32_t data;
        const char* name;
    };
    constexpr std::uint32_t kExt = 1u << 24;
    // Bits 16 to 23 hold the scan code and bit 24 tells twin keys apart, as with "Enter" and "Num
    // Enter". The case with 0xC0000001 sets other bits, which must not change the name.
    const Case cases[] = {
        {0x1E << 16, "A"},
        {0x02 << 16, "1"},
        {0x27 << 16, ";"},
        {0x1C << 16, "Enter"},
        {(0x1C << 16) | kExt, "Num Enter"},
        {0x1D << 16, "Ctrl"},
        {(0x1D << 16) | kExt, "Right Ctrl"},
        {0x2A << 16, "Shift"},
        {0x36 << 16, "Right Shift"},
        {0x3B << 16, "F1"},
        {0x44 << 16, "F10"},
        {0x58 << 16, "F12"},
        {0x47 << 16, "Num 7"},
        {(0x47 << 16) | kExt, "Home"},
        {0x39 << 16, "Space"},
        {(0x1E << 16) | 0xC0000001u, "A"},
        {0x7F << 16, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(GetKeyNameText(c.data), c.name) << std::hex << c.data;
    // Every key SENDKEYS can press by name has a name to report.
    for (int vk :
         {0x08, 0x09, 0x0D, 0x10, 0x11, 0x12, 0x14, 0x1B, 0x21, 0x28, 0x2D, 0x2E, 0x70, 0x87, 0x90, 0x91})
        EXPECT_FALSE(
            GetKeyNameText(std::uint32_t(MapVirtualKey(static_cast<std::uint16_t>(vk))) << 16).empty())
            << std::hex << vk;
}

}  // namespace
}  // namespace qv
