// The key-string reader that TYPE and the keystroke commands share: where each key ends, what
// its options mark, and the one place where the two dialects differ (a slash before a brace).
#include <gtest/gtest.h>

#include <string>

#include "commands/input/key_string.h"
#include "platform/virtual_keys.h"

namespace qv {
namespace {

// Each key as: options (a c s, A C S for the right-hand ones, e for an extended key), then
// "{vk}" for a name or the character, then "@end position"; keys separated by blanks.
std::string Keys(std::string_view text, KeyDialect dialect) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const ParsedKey k = ReadKey(text, pos, dialect);
        if (!out.empty()) out += ' ';
        const KeyModifiers& m = k.mods;
        for (auto [on, c] : {std::pair{m.alt, 'a'},
                             {m.ctrl, 'c'},
                             {m.shift, 's'},
                             {m.rightAlt, 'A'},
                             {m.rightCtrl, 'C'},
                             {m.rightShift, 'S'},
                             {k.extended, 'e'}})
            if (on) out += c;
        if (k.missing)
            out += "missing";
        else if (k.named)
            out += "{" + std::to_string(k.vk) + "}";
        else
            out += static_cast<char>(k.ch);
        out += "@" + std::to_string(pos);
    }
    return out;
}

TEST(KeyString, ReadsKeysInBothDialects) {
    struct Case {
        const char* text;
        const char* sendKeys;
        const char* type;
    };
    const Case cases[] = {
        {"ab", "a@1 b@2", "a@1 b@2"},
        {"/as", "as@3", "as@3"},
        {"/a/s{F4}", "as{115}@8", "as{115}@8"},
        {"/e/cx", "Cx@5", "Cx@5"},
        {"/e{END}", "e{35}@7", "e{35}@7"},
        {"/a/e/a{TAB}", "aA{9}@11", "aA{9}@11"},
        {"//", "/@2", "/@2"},
        {"/q", "q@2", "q@2"},
        {"/{HOME}", "{36}@7", "{@2 H@3 O@4 M@5 E@6 }@7"},  // only TYPE can type a brace
        {"{ del ete}x", "{46}@10 x@11", "{46}@10 x@11"},
        {"{HOME", "{36}@5", "{36}@5"},
        {"x/e", "x@1 emissing@3", "x@1 emissing@3"},
        {"x/", "x@1 missing@2", "x@1 missing@2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Keys(c.text, KeyDialect::SendKeys), c.sendKeys) << c.text;
        EXPECT_EQ(Keys(c.text, KeyDialect::Type), c.type) << c.text;
    }
}

}  // namespace
}  // namespace qv
