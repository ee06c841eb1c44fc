// The keys a scenario can press: quoted characters with the shift state their key needs, and
// the names, with the scan codes and extended bits of a US keyboard.
#include <gtest/gtest.h>

#include "platform/sim/scenario_keys.h"
#include "platform/virtual_keys.h"

namespace qv {
namespace {

// Checks how a key's spelling in a scenario becomes a virtual key, a scan code, shift and ctrl
// states and the extended bit. The first test runs a table of good spellings through
// ParseScenarioKey and compares five fields of the result. A quoted character brings its own
// modifiers: "{" is the 0xDB key with shift, and the character \x01 is Ctrl with A. The second
// test expects no key at all for spellings that fit no single key.
struct KeyRow {
    const char* spelling;
    std::uint8_t vk;
    std::uint8_t scan;
    bool shift, ctrl, extended;
};

TEST(ScenarioKeys, CharactersAndNames) {
    const KeyRow rows[] = {
        {"\"a\"", 'A', 0x1E, false, false, false},          {"\"A\"", 'A', 0x1E, true, false, false},
        {"\"!\"", '1', 0x02, true, false, false},           {"\"{\"", 0xDB, 0x1A, true, false, false},
        {"\";\"", 0xBA, 0x27, false, false, false},         {"\"\\t\"", VK_TAB, 0x0F, false, false, false},
        {"\"\\x01\"", 'A', 0x1E, false, true, false},       {"Ctrl+\"?\"", 0xBF, 0x35, true, true, false},
        {"KP5", VK_NUMPAD0 + 5, 0x4C, false, false, false}, {"PrtSc", VK_SNAPSHOT, 0x37, false, false, false},
        {"Del", VK_DELETE, 0x53, false, false, true},       {"pageup", VK_PRIOR, 0x49, false, false, true},
        {"KP/", VK_DIVIDE, 0x35, false, false, true},       {"F11", VK_F1 + 10, 0x57, false, false, false},
        {"Return", VK_RETURN, 0x1C, false, false, false},   {"Cancel", VK_CANCEL, 0x46, false, false, true},
    };
    for (const KeyRow& r : rows) {
        const std::optional<ScenarioKey> k = ParseScenarioKey(r.spelling);
        // Stops the test before an empty optional is dereferenced below.
        ASSERT_TRUE(k.has_value()) << r.spelling;
        EXPECT_EQ(k->vk, r.vk) << r.spelling;
        EXPECT_EQ(k->scan, r.scan) << r.spelling;
        EXPECT_EQ(k->shift, r.shift) << r.spelling;
        EXPECT_EQ(k->ctrl, r.ctrl) << r.spelling;
        EXPECT_EQ(k->extended, r.extended) << r.spelling;
    }
}

// A refusal is an empty optional: two characters in one pair of quotes, a prefix with no key after
// it, and numbers past the last key of a family, such as KP10 and F25.
TEST(ScenarioKeys, RefusesWhatNoKeyTypes) {
    for (const char* spelling : {"\"\\xE9\"", "\"ab\"", "KP10", "Hyper", "Shift+", "F25"})
        EXPECT_FALSE(ParseScenarioKey(spelling).has_value()) << spelling;
}

}  // namespace
}  // namespace qv
