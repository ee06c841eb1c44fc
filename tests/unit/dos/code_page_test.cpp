// Code-page tables: ANSI to OEM, and ANSI upper and lower case of whole texts.
#include "dos/code_page.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace qv {
namespace {

TEST(CodePage, AnsiToOemKeepsWhatCodePage437Has) {
    struct Case {
        unsigned char ansi;
        unsigned char oem;
    };
    // A character with no sign of its own in the OEM page falls back to a plain one: 0xC0 becomes
    // 'A', 0x93 a straight quote and 0x80 a question mark.
    const Case cases[] = {
        {'A', 'A'},   {'~', '~'},   {0xE9, 0x82}, {0xC9, 0x90}, {0xC4, 0x8E}, {0xFC, 0x81}, {0xE7, 0x87},
        {0xDF, 0xE1}, {0xF1, 0xA4}, {0xFF, 0x98}, {0xA3, 0x9C}, {0xB0, 0xF8}, {0xBD, 0xAB}, {0xA0, 0xFF},
        {0xC0, 'A'},  {0xF5, 'o'},  {0x93, '"'},  {0x96, '-'},  {0x80, '?'},  {0x83, 0x9F},
    };
    for (const Case& c : cases) EXPECT_EQ(AnsiToOemChar(c.ansi), c.oem) << std::hex << int(c.ansi);
    EXPECT_EQ(AnsiToOem("Caf\xE9 \xC0 la carte"), "Caf\x82 A la carte");
}

TEST(CodePage, NoTwoAnsiCharactersShareAnOemSign) {
    std::set<unsigned char> seen;
    // The counter is an int because an unsigned char could never pass 0xFF, and the loop would not
    // end.
    for (int c = 0x80; c <= 0xFF; ++c) {
        unsigned char oem = AnsiToOemChar(static_cast<unsigned char>(c));
        if (oem < 0x80) continue;  // nearest plain forms may repeat
        EXPECT_TRUE(seen.insert(oem).second) << std::hex << c << " -> " << int(oem);
    }
}

TEST(CodePage, UpperAndLowerCaseIncludeAccentedLetters) {
    struct Case {
        const char* text;
        const char* upper;
        const char* lower;
    };
    // The gap between the cases varies: 0x20 for 0xE9 and 0xC9, 0x60 for 0xFF and 0x9F, 0x10 for
    // 0x9A and 0x8A. 0xD7 and 0xF7 are also 0x20 apart yet are no pair. The literals are split
    // after \xDF because a hex escape would take in the following e as another digit.
    const Case cases[] = {
        {"Hello, World 42!", "HELLO, WORLD 42!", "hello, world 42!"},
        {"caf\xE9 \xC9T\xC9", "CAF\xC9 \xC9T\xC9", "caf\xE9 \xE9t\xE9"},
        {"stra\xDF"
         "e \xFF \x9A",
         "STRA\xDF"
         "E \x9F \x8A",
         "stra\xDF"
         "e \xFF \x9A"},                       // sharp s has no capital
        {"\xD7\xF7", "\xD7\xF7", "\xD7\xF7"},  // times and divide stay
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnsiUpper(c.text), c.upper) << c.text;
        EXPECT_EQ(AnsiLower(c.text), c.lower) << c.text;
    }
}

}  // namespace
}  // namespace qv
