// Token and variable-reference scanners: positions, POS_END, types and indexes.
#include "values/scanners.h"

#include <gtest/gtest.h>

#include <string>

#include "state/status.h"
#include "support/fresh_context.h"
#include "values/variables.h"

namespace qv {
namespace {

// Tables of short texts pin down three scanners that work on zero-based positions. NextToken and
// SkipSpaces answer where scanning goes on, or POS_END when nothing is left. ScanVariableRef also
// gives the type and index of a reference, and answers a status when the reference is broken.
struct TokenCase {
    const char* text;
    int next;
};

// A run of spaces and commas is one gap: in "abc, ,def" offsets 3 to 5 are passed over, giving 6.
// A gap with nothing behind it gives POS_END, not the length.
TEST(NextToken, FindsTheFollowingToken) {
    const TokenCase cases[] = {
        {"abc def", 4},
        {"abc, ,def", 6},
        {"abc", POS_END},
        {"abc   ", POS_END},
        {"+5", 0},
        {" , x", 3},
        {"ab+c", 2},
        {"ab12", 2},
        {"a=b<c>d[e.f:g;h\\i", POS_END},
        {"d[e]f", 3},
        {"ab\tc d", 5},
        {"", POS_END},
        {"x\"y", 1},
        {"abc ,, ", POS_END},
    };
    for (const auto& c : cases) EXPECT_EQ(NextToken(c.text), c.next) << c.text;
}

// Every character decides alone whether it ends a token, high ANSI characters included.
TEST(NextToken, EachCharacterEndsATokenOrNot) {
    // The closing bracket is listed but the opening one is not, which is why "d[e]f" gives 3 and
    // not 1.
    const std::string ends = " ,!@#$+-*/%&])(\"0123456789";
    // Starts at 1 because a zero byte would end the C string before the x.
    for (int c = 1; c < 256; ++c) {
        const std::string text = std::string("ab") + static_cast<char>(c) + "x";
        const bool endsToken = ends.find(static_cast<char>(c)) != std::string::npos;
        // After a space or comma the next token is the x; after any other end, the end itself.
        const int expected = !endsToken ? POS_END : (c == ' ' || c == ',') ? 3 : 2;
        EXPECT_EQ(NextToken(text.c_str()), expected) << "character " << c;
    }
}

TEST(SkipSpaces, StopsAtFirstNonSpace) {
    EXPECT_EQ(SkipSpaces("   x"), 3);
    EXPECT_EQ(SkipSpaces("x"), 0);
    EXPECT_EQ(SkipSpaces("    "), POS_END);
    EXPECT_EQ(SkipSpaces("\tx"), 0);  // a tab is not blank
}

struct RefCase {
    const char* text;
    // A position, POS_END or a status: the scanner returns all three through one int.
    int result;
    std::uint16_t type;
    std::uint16_t index;
};

// The result is where the next token starts, so in "#[2 * 3]x y" the x behind the bracket is
// passed over and y at 10 is the answer. With the bracket missing, type and index are still set:
// "#[5 + 1" gives 6.
TEST(ScanVariableRef, RecognisesReferences) {
    const RefCase cases[] = {
        {"#A", POS_END, VT_INT, 0},
        {"$z + 1", 3, VT_STRING, 25},
        {"# A", POS_END, VT_INT, 0},
        {"#Apple x", 7, VT_INT, 0},
        {"@b,c", 3, VT_HANDLE, 1},
        {"![1003]", POS_END, VT_LONG | VT_ARRAY, 3},
        {"#[999] + 1", 7, VT_INT | VT_ARRAY, 999},
        {"#[1000]", POS_END, VT_INT | VT_ARRAY, 0},
        {"#[2 * 3]x y", 10, VT_INT | VT_ARRAY, 6},
        {"#[-1]", POS_END, VT_INT | VT_ARRAY, 999},
        {"#[5", ST_MISSING_BRACKET, VT_INT | VT_ARRAY, 5},
        {"#[5 + 1", ST_MISSING_BRACKET, VT_INT | VT_ARRAY, 6},
        {"#[5 x", ST_MISSING_BRACKET, VT_INT | VT_ARRAY, 5},
        {"#", ST_PARAMETER_ERROR, VT_INT, 0},
        {"$   ", ST_PARAMETER_ERROR, VT_STRING, 0},
        {"#5", 1, 0, 0},
        {"#[X]", 2, 0, 0},
        {"#[1/0]", ST_DIVIDE_BY_ZERO, VT_INT | VT_ARRAY, 0},
        {"abc", 0, 0, 0},
        {"", 0, 0, 0},
    };
    test::FreshContext fc;
    for (const auto& c : cases) {
        // No row expects 77, so a call that left either output unwritten would fail, even where
        // the text is no reference.
        std::uint16_t index = 77, type = 77;
        EXPECT_EQ(ScanVariableRef(*fc, c.text, index, type), c.result) << c.text;
        EXPECT_EQ(type, c.type) << c.text;
        EXPECT_EQ(index, c.index) << c.text;
    }
}

TEST(ScanVariableRef, IndexExpressionReadsVariables) {
    test::FreshContext fc;
    StoreNumber(*fc, VT_INT, 1, 41);  // #B
    std::uint16_t index, type;
    // 41 + 1 gives element 42; the index is numeric although the array holds strings.
    EXPECT_EQ(ScanVariableRef(*fc, "$[#B + 1]", index, type), POS_END);
    EXPECT_EQ(type, VT_STRING | VT_ARRAY);
    EXPECT_EQ(index, 42);
}

}  // namespace
}  // namespace qv
