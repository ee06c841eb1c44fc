// Code-page tables: ANSI to OEM, UTF-8 to ANSI, and ANSI upper and lower case of whole texts.
#include "platform/code_page.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace qv {
namespace {

TEST(CodePage, AnsiToOemKeepsWhatCodePage437Has) {
    struct Case {
        unsigned char ansi;
        unsigned char oem;
    };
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
    const Case cases[] = {
        {"Hello, World 42!", "HELLO, WORLD 42!", "hello, world 42!"},
        {"caf\xE9 \xC9T\xC9", "CAF\xC9 \xC9T\xC9", "caf\xE9 \xE9t\xE9"},
        {"stra\xDF" "e \xFF \x9A", "STRA\xDF" "E \x9F \x8A", "stra\xDF" "e \xFF \x9A"},  // sharp s has no capital
        {"\xD7\xF7", "\xD7\xF7", "\xD7\xF7"},                                             // times and divide stay
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnsiUpper(c.text), c.upper) << c.text;
        EXPECT_EQ(AnsiLower(c.text), c.lower) << c.text;
    }
}

// Well-formed means shortest forms only, no surrogates, nothing past U+10FFFF, nothing cut off.
TEST(CodePage, IsUtf8AcceptsOnlyWellFormedText) {
    struct Case {
        const char* text;
        bool utf8;
    };
    const Case cases[] = {
        {"", true},
        {"plain", true},
        {"caf\xC3\xA9", true},
        {"\xE2\x82\xAC \xF0\x9F\x98\x80", true},  // euro sign, a four-byte character
        {"caf\xE9", false},                           // Windows-1252
        {"\xC3", false},                              // cut off
        {"\xC0\xAF", false},                          // overlong '/'
        {"\xE0\x80\xAF", false},                      // overlong '/'
        {"\xED\xA0\x80", false},                      // a surrogate
        {"\xF4\x90\x80\x80", false},                  // past U+10FFFF
        {"\x80", false},                              // a continuation byte alone
    };
    for (const Case& c : cases) EXPECT_EQ(IsUtf8(c.text), c.utf8) << c.text;
}

TEST(CodePage, Utf8ToAnsiGivesWindows1252CodesAndMarksTheRest) {
    struct Case {
        const char* utf8;
        const char* ansi;
        std::vector<UnmappedChar> unmapped;
    };
    const Case cases[] = {
        {"plain", "plain", {}},
        {"caf\xC3\xA9 \xC3\xBF \xC2\xA0", "caf\xE9 \xFF \xA0", {}},
        {"\xE2\x82\xAC\xE2\x80\x9C\xE2\x84\xA2\xC5\xB8", "\x80\x93\x99\x9F", {}},  // euro, quote, TM, Y diaeresis
        {"a\xE4\xB8\xAD" "b\xF0\x9F\x98\x80", "a?b?", {{1, 0x4E2D}, {5, 0x1F600}}},
        {"\xC2\x81", "?", {{0, 0x81}}},  // a C1 control has no code of its own
    };
    for (const Case& c : cases) {
        std::vector<UnmappedChar> unmapped;
        EXPECT_EQ(Utf8ToAnsi(c.utf8, unmapped), c.ansi) << c.utf8;
        ASSERT_EQ(unmapped.size(), c.unmapped.size()) << c.utf8;
        for (std::size_t i = 0; i < unmapped.size(); ++i) {
            EXPECT_EQ(unmapped[i].offset, c.unmapped[i].offset) << c.utf8;
            EXPECT_EQ(unmapped[i].codePoint, c.unmapped[i].codePoint) << c.utf8;
        }
    }
}

// Latin-1 characters keep their codes: U+00A0..U+00FF are ANSI 0xA0..0xFF.
TEST(CodePage, Utf8ToAnsiKeepsTheLatin1Codes) {
    for (int c = 0xA0; c <= 0xFF; ++c) {
        const char utf8[] = {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F)), 0};
        std::vector<UnmappedChar> unmapped;
        EXPECT_EQ(Utf8ToAnsi(utf8, unmapped), std::string(1, static_cast<char>(c)));
        EXPECT_TRUE(unmapped.empty());
    }
}

}  // namespace
}  // namespace qv
