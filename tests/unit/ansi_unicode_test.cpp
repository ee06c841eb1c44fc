// Windows-1252 in Unicode: the codes that differ from Latin-1, the undefined ones, and UTF-8.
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

}  // namespace
}  // namespace qv
