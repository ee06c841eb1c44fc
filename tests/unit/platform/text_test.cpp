// Text: every way in stops at the capacity and at a NUL, after what the text already holds.
#include "dos/text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace qv {
namespace {

// Each row builds a Text from one string, appends a view and compares content, length and
// terminator with the expected result. The rows sit around a capacity of 255: 250 held bytes leave
// room for 5 of 10 new ones, 254 leave room for one.
TEST(Text, AppendStopsAtTheCapacityAndAtANul) {
    const std::string full(Text::kCapacity, 'f');
    struct AppendCase {
        const char* name;
        std::string before;
        std::string_view added;
        std::string after;
    };
    // The views with an embedded NUL give their length, since one built from the bare literal
    // would end before the NUL.
    const AppendCase cases[] = {
        {"short", "ab", "cd", "abcd"},
        {"empty view", "ab", std::string_view(), "ab"},
        {"a NUL ends it", "ab", std::string_view("c\0d", 3), "abc"},
        {"a NUL first", "", std::string_view("\0d", 2), ""},
        {"cut at the capacity", std::string(250, 'x'), "0123456789", std::string(250, 'x') + "01234"},
        {"exactly full", std::string(254, 'x'), "y", std::string(254, 'x') + "y"},
        {"already full", full, "more", full},
        {"full before the NUL comes", std::string(254, 'x'), std::string_view("yz\0", 3),
         std::string(254, 'x') + "y"},
    };
    for (const AppendCase& c : cases) {
        Text t(c.before);
        t.append(c.added);
        EXPECT_EQ(t.str(), c.after) << c.name;
        EXPECT_EQ(t.size(), c.after.size()) << c.name;
        EXPECT_EQ(t.c_str()[t.size()], '\0') << c.name << ": always terminated";
    }
}

}  // namespace
}  // namespace qv
