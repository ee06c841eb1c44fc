// Unicode back to Windows-1252: every byte but NUL survives the round trip through Unicode, and a
// code point with no 8-bit form is refused rather than guessed.
#include <gtest/gtest.h>

#include "dos/ansi_unicode.h"

namespace qv {
namespace {

TEST(AnsiFromUnicode, EveryByteComesBackAndForeignCodePointsAreRefused) {
    for (int byte = 1; byte < 256; ++byte) {
        auto ansi = static_cast<unsigned char>(byte);
        char32_t code = AnsiToUnicode(ansi);
        if (code == 0) code = static_cast<char32_t>(byte);  // undefined codes stand for themselves
        unsigned char back = 0;
        ASSERT_TRUE(UnicodeToAnsi(code, back)) << byte;
        EXPECT_EQ(back, ansi) << byte;
    }
    unsigned char out = 'x';
    for (char32_t foreign :
         {char32_t{0x80}, char32_t{0x92}, char32_t{0x100}, char32_t{0x20AD}, char32_t{0x1F600}})
        EXPECT_FALSE(UnicodeToAnsi(foreign, out)) << static_cast<std::uint32_t>(foreign);
    EXPECT_EQ(out, 'x');
}

}  // namespace
}  // namespace qv
