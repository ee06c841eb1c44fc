// Windows-1252 in Unicode: the codes that differ from Latin-1, the undefined ones, and UTF-8
// both ways (window titles come in as UTF-8 and go out as it).
#include <gtest/gtest.h>

#include "platform/ansi_unicode.h"

namespace qv {
namespace {

TEST(AnsiUnicode, CodePointsAndTheirUtf8) {
    struct Row {
        unsigned char ansi;
        char32_t code;
        const char* utf8;
    };
    const Row rows[] = {
        {'A', U'A', "A"},
        {0x80, 0x20AC, "\xE2\x82\xAC"},  // euro
        {0x92, 0x2019, "\xE2\x80\x99"},  // right single quote
        {0x9F, 0x0178, "\xC5\xB8"},      // Y diaeresis
        {0xA0, 0x00A0, "\xC2\xA0"},      // from here on as Latin-1
        {0xE9, 0x00E9, "\xC3\xA9"},
        {0xFF, 0x00FF, "\xC3\xBF"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(AnsiToUnicode(r.ansi), r.code) << int{r.ansi};
        std::string out;
        AppendUtf8(out, r.code);
        EXPECT_EQ(out, r.utf8) << int{r.ansi};
    }
    for (int undefined : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_EQ(AnsiToUnicode(static_cast<unsigned char>(undefined)), 0u) << undefined;
    std::string out;
    AppendUtf8(out, 0x1F600);
    EXPECT_EQ(out, "\xF0\x9F\x98\x80");
}

TEST(AnsiUnicode, TextsBothWays) {
    // Every defined ANSI character survives the trip through UTF-8.
    std::string all;
    for (int c = 1; c < 256; ++c)
        if (AnsiToUnicode(static_cast<unsigned char>(c)) != 0) all += static_cast<char>(c);
    EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(all)), all);
    EXPECT_EQ(AnsiToUtf8("caf\xE9 \x80"), "caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(AnsiToUtf8("\x81"), "\xEF\xBF\xBD");

    struct Row {
        const char* utf8;
        const char* ansi;
    };
    const Row rows[] = {
        {"\xE2\x80\x9CQuoted\xE2\x80\x9D", "\x93Quoted\x94"},
        {"\xE6\x97\xA5\xE6\x9C\xAC", "??"},        // no 8-bit form: one '?' per character
        {"\xF0\x9F\x98\x80!", "?!"},                 // outside the basic plane
        {"a\xC3", "a?"},                              // cut short
        {"\xC0\xAF", "??"},                           // overlong
        {"\xED\xA0\x80x", "???x"},                   // a surrogate is no character
        {"\xC2\x81", "?"},                            // U+0081 is undefined in ANSI
    };
    for (const Row& r : rows) EXPECT_EQ(Utf8ToAnsi(r.utf8), r.ansi) << r.utf8;
}

}  // namespace
}  // namespace qv
