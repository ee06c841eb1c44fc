// The editor's colouring of a line: the words from the interpreter's tables, the rest by form.
#include <gtest/gtest.h>

#include "shell/script_colouring.h"

namespace qv::test {
namespace {

using C = ScriptColour;

struct Row {
    const char* line;
    std::vector<ColourSpan> spans;
};

TEST(ScriptColouring, ColoursEachFormOfALine) {
    const Row rows[] = {
        {"", {}},
        {"   ", {}},
        {"; Beep 1 \"x\"", {{0, 12, C::Comment}}},
        {"  :top", {{2, 4, C::Label}}},
        {"Beep 1", {{0, 4, C::Command}}},
        {"  sendkeys \"a\" ; no comment here", {{2, 8, C::Command}, {11, 3, C::String}}},
        {"Message \"Hi \" & $N", {{0, 7, C::Command}, {8, 5, C::String}, {16, 2, C::StringVariable}}},
        {"#A = #[#B + 1] * !C", {{0, 2, C::IntVariable}, {5, 9, C::IntVariable}, {17, 2, C::LongVariable}}},
        {"GetHandle @H \"X\"", {{0, 9, C::Command}, {10, 2, C::HandleVariable}, {13, 3, C::String}}},
        // An IF's guarded command is a command, however deep; its condition's words are not.
        {"If IsOpen \"Calc\" Then Goto top",
         {{0, 2, C::Command}, {3, 6, C::Keyword}, {10, 6, C::String}, {22, 4, C::Command}}},
        {"IF #T EQ 55 MESSAGE \"Hi\"",
         {{0, 2, C::Command}, {3, 2, C::IntVariable}, {12, 7, C::Command}, {20, 4, C::String}}},
        {"if #A if #B beep 1",
         {{0, 2, C::Command},
          {3, 2, C::IntVariable},
          {6, 2, C::Command},
          {9, 2, C::IntVariable},
          {12, 4, C::Command}}},
        {"Message \"x\" Beep", {{0, 7, C::Command}, {8, 3, C::String}}},
        {"$T = Uppercase Time", {{0, 2, C::StringVariable}, {5, 9, C::Keyword}, {15, 4, C::Keyword}}},
        // Not a command: a word the table lacks, one glued to what follows, or one never matched.
        {"Frobnicate 1", {}},
        {"Beep1", {}},
        {"NextChild", {}},
        // An unclosed string and an unclosed element run to the end of the line.
        {"Message \"open", {{0, 7, C::Command}, {8, 5, C::String}}},
        {"$[3", {{0, 3, C::StringVariable}}},
        // A sigil with no letter is no variable.
        {"#A = 5 # 2", {{0, 2, C::IntVariable}}},
    };
    for (const Row& r : rows) EXPECT_EQ(ColourLine(r.line), r.spans) << r.line;
}

}  // namespace
}  // namespace qv::test
