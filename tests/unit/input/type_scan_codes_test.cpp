// The key strings of TYPE as the scan-code sequences handed to the outside service: named keys
// by prefix in the table's order, options and their right-hand forms, plain characters with the
// modifiers they need, and the strings that send nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "commands/input/type_scan_codes.h"

namespace qv {
namespace {

std::string Hex(const ScanSequence& seq) {
    std::string out;
    for (std::uint16_t i = 0; i < seq.length; ++i) {
        char b[4];
        std::snprintf(b, sizeof b, "%02X", static_cast<unsigned>(seq.bytes[i]));
        out += (i ? " " : "") + std::string(b);
    }
    return out;
}

// "press/release" per key, keys separated by " | "; the status's number when it fails.
std::string Typed(std::string_view text) {
    auto keys = std::make_unique<TypedKeys>();
    const Status s = TranslateTypeString(text, *keys);
    if (s != ST_OK) return std::to_string(s);
    std::string out;
    for (std::size_t i = 0; i < keys->count; ++i)
        out += (i ? " | " : "") + Hex(keys->keys[i].press) + "/" + Hex(keys->keys[i].release);
    return out;
}

struct TypeCase {
    const char* text;
    const char* sequences;
};

TEST(TypeScanCodes, KeyStringsGiveTheirSequences) {
    const TypeCase cases[] = {
        {"A", "2A 1E/9E AA"},
        {"a", "1E/9E"},
        {"/e/s{F1}", "36 3B/BB B6"},  // right Shift only
        {"/e{HOME}", "00 47/00 C7"},
        {"/e{SHIFT}", "36/B6"},  // an extended Shift is the right one
        {"/{", "2A 1A/9A AA"},   // a quoted brace is a plain key
        {"//", "35/B5"},
        {"/q", "10/90"},
        {"/as", "38 1F/9F B8"},
        {"/cA", "1D 2A 1E/9E 9D AA"},  // Ctrl, then the Shift the letter needs
        {"/a/c/s{DEL}", "38 1D 2A 53/D3 B8 9D AA"},
        {"/e/a/e/c{END}", "00 38 00 1D 4F/CF 00 B8 00 9D"},
        {"{enter}{  Enter}{ENTERX}", "1C/9C | 1C/9C | 1C/9C"},
        {"{DELETE}{PRINT}", "53/D3 | 37/B7"},  // DEL by prefix; PRINT is the snapshot key
        {"{F1}{F10}{F2}{F24}", "3B/BB | 44/C4 | 3C/BC | 76/F6"},
        {"{XYZ}", "2A/AA"},       // an unknown name is Shift alone
        {"{HOME", "47/C7"},       // the string may end inside the name
        {"{HELP}x", "2D/AD"},     // a key without a scan code is left out
        {"\x01", "1D 1E/9E 9D"},  // Ctrl+A types 0x01
        {"x/e", "526"},           // options with no key after them
        {"x/", "526"},
        {"\xE9", "526"},  // no key types it: nothing is sent
    };
    for (const TypeCase& c : cases) EXPECT_EQ(Typed(c.text), c.sequences) << "key string: " << c.text;
}

TEST(TypeScanCodes, TheLongestPressFitsItsBuffer) {
    const std::string all = "/a/c/s/e/a/e/c/e/s/e{DEL}";
    EXPECT_EQ(Typed(all), "38 1D 2A 00 38 00 1D 36 00 53/00 D3 B8 9D AA 00 B8 00 9D B6");
    auto keys = std::make_unique<TypedKeys>();
    ASSERT_EQ(TranslateTypeString(all, *keys), ST_OK);
    EXPECT_EQ(keys->keys[0].press.length, kMaxScanSequence);
}

}  // namespace
}  // namespace qv
