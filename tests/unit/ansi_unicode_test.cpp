// The Windows-1252 codec: the codes that differ from Latin-1, the five undefined ones, and UTF-8
// both ways, well-formed or not (titles, files and the clipboard come in as UTF-8).
#include "dos/ansi_unicode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

TEST(AnsiUnicode, CodePointsAndTheirUtf8) {
    struct Row {
        unsigned char ansi;
        char32_t character;  // 0: none
        char32_t travelsAs;
        const char* utf8;
    };
    const Row rows[] = {
        {'A', U'A', U'A', "A"},
        {0x80, 0x20AC, 0x20AC, "\xE2\x82\xAC"},  // euro
        {0x81, 0, 0x81, "\xC2\x81"},             // undefined: the C1 control of its number
        {0x8D, 0, 0x8D, "\xC2\x8D"},
        {0x8F, 0, 0x8F, "\xC2\x8F"},
        {0x90, 0, 0x90, "\xC2\x90"},
        {0x92, 0x2019, 0x2019, "\xE2\x80\x99"},  // right single quote
        {0x9D, 0, 0x9D, "\xC2\x9D"},
        {0x9F, 0x0178, 0x0178, "\xC5\xB8"},  // Y diaeresis
        {0xA0, 0x00A0, 0x00A0, "\xC2\xA0"},  // from here on as Latin-1
        {0xE9, 0x00E9, 0x00E9, "\xC3\xA9"},
        {0xFF, 0x00FF, 0x00FF, "\xC3\xBF"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(AnsiToUnicode(r.ansi), r.character) << int{r.ansi};
        EXPECT_EQ(AnsiToCodePoint(r.ansi), r.travelsAs) << int{r.ansi};
        EXPECT_EQ(UnicodeToAnsi(r.travelsAs), r.ansi) << int{r.ansi};
        EXPECT_EQ(AnsiToUtf8(std::string(1, static_cast<char>(r.ansi))), r.utf8) << int{r.ansi};
    }
    std::string out;
    AppendUtf8(out, 0x1F600);
    EXPECT_EQ(out, "\xF0\x9F\x98\x80");
    // A code point with no byte: U+0080 is not ANSI, since 0x80 is the euro sign.
    for (char32_t foreign : {char32_t{0x80}, char32_t{0x92}, char32_t{0x4E2D}})
        EXPECT_EQ(UnicodeToAnsi(foreign), '?') << static_cast<std::uint32_t>(foreign);
}

TEST(AnsiUnicode, EveryByteComesBackFromUtf8) {
    std::string all;
    for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
    const std::string utf8 = AnsiToUtf8(all);
    EXPECT_TRUE(IsUtf8(utf8));
    EXPECT_EQ(Utf8ToAnsi(utf8), all);
    std::string exact;
    ASSERT_TRUE(Utf8ToAnsiExact(utf8, exact));
    EXPECT_EQ(exact, all);
    EXPECT_EQ(AnsiToUtf8Exact(all), utf8);
    EXPECT_EQ(AnsiToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
}

// Each UTF-8 text in ANSI: leniently (with the characters that have no byte listed), exactly, and
// whether it is UTF-8 at all. A malformed byte stands for itself in the lenient form.
TEST(AnsiUnicode, Utf8ToAnsiEdgeCases) {
    struct Row {
        const char* utf8;
        const char* ansi;
        std::vector<UnmappedChar> unmapped;
        bool exact;
        bool wellFormed;
    };
    const Row rows[] = {
        {"", "", {}, true, true},
        {"plain", "plain", {}, true, true},
        {"caf\xC3\xA9 \xC3\xBF \xC2\xA0", "caf\xE9 \xFF \xA0", {}, true, true},
        {"\xE2\x82\xAC\xE2\x80\x9C\xE2\x84\xA2\xC5\xB8",
         "\x80\x93\x99\x9F",
         {},
         true,
         true},                                            // euro, “, ™, Ÿ
        {"\xC2\x81\xC2\x9D", "\x81\x9D", {}, true, true},  // undefined codes by their C1 controls
        // No 8-bit form: one '?' per character, wherever it is in the planes.
        {"a\xE4\xB8\xAD"
         "b\xF0\x9F\x98\x80",
         "a?b?",
         {{1, 0x4E2D}, {5, 0x1F600}},
         false,
         true},
        {"\xC2\x80", "?", {{0, 0x80}}, false, true},        // a C1 control of a defined code
        {"\xEF\xBF\xBD", "?", {{0, 0xFFFD}}, false, true},  // the replacement character itself
        // Malformed: each byte that starts no character is kept as the ANSI byte it is.
        {"caf\xE9", "caf\xE9", {}, false, false},        // Windows-1252
        {"\xE9\xC3\xA9", "\xE9\xE9", {}, false, false},  // mixed with UTF-8
        {"a\xC3", "a\xC3", {}, false, false},            // cut short at the end
        {"\xE2\x82"
         "A",
         "\xE2\x82"
         "A",
         {},
         false,
         false},                                                             // cut short by ASCII
        {"\x80 \x81", "\x80 \x81", {}, false, false},                        // continuation bytes alone
        {"\xC0\xAF\xE0\x80\xAF", "\xC0\xAF\xE0\x80\xAF", {}, false, false},  // overlong '/'
        {"\xED\xA0\x80x", "\xED\xA0\x80x", {}, false, false},                // a surrogate
        {"\xF4\x90\x80\x80", "\xF4\x90\x80\x80", {}, false, false},          // past U+10FFFF
        {"\xFE\xFF", "\xFE\xFF", {}, false, false},                          // never in UTF-8
    };
    for (const Row& r : rows) {
        std::vector<UnmappedChar> unmapped;
        EXPECT_EQ(Utf8ToAnsi(r.utf8, unmapped), r.ansi) << r.utf8;
        EXPECT_EQ(Utf8ToAnsi(r.utf8), r.ansi) << r.utf8;
        ASSERT_EQ(unmapped.size(), r.unmapped.size()) << r.utf8;
        for (std::size_t i = 0; i < unmapped.size(); ++i) {
            EXPECT_EQ(unmapped[i].offset, r.unmapped[i].offset) << r.utf8;
            EXPECT_EQ(unmapped[i].codePoint, r.unmapped[i].codePoint) << r.utf8;
        }
        std::string exact;
        EXPECT_EQ(Utf8ToAnsiExact(r.utf8, exact), r.exact) << r.utf8;
        if (r.exact) EXPECT_EQ(exact, r.ansi) << r.utf8;
        EXPECT_EQ(IsUtf8(r.utf8), r.wellFormed) << r.utf8;
    }
}

// Latin-1 characters keep their codes: U+00A0..U+00FF are ANSI 0xA0..0xFF.
TEST(AnsiUnicode, Utf8ToAnsiKeepsTheLatin1Codes) {
    for (int c = 0xA0; c <= 0xFF; ++c) {
        const char utf8[] = {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F)), 0};
        std::vector<UnmappedChar> unmapped;
        EXPECT_EQ(Utf8ToAnsi(utf8, unmapped), std::string(1, static_cast<char>(c)));
        EXPECT_TRUE(unmapped.empty());
    }
}

// A word from the host: UTF-8 when it is UTF-8 as a whole, else ANSI as it stands.
TEST(AnsiUnicode, HostTextIsUtf8OnlyWhenItIsSoThroughout) {
    struct Row {
        const char* host;
        const char* ansi;
    };
    const Row rows[] = {
        {"caf\xC3\xA9", "caf\xE9"},
        {"\xE6\x97\xA5.qvr", "?.qvr"},
        {"caf\xE9", "caf\xE9"},
        {"\xE9\xC3\xA9", "\xE9\xC3\xA9"},  // not UTF-8 throughout: no part of it is decoded
    };
    for (const Row& r : rows) EXPECT_EQ(AnsiOfHostText(r.host), r.ansi) << r.host;
}

}  // namespace
}  // namespace qv
