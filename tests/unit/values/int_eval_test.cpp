// The integer expression evaluator: values, widths, and the positions where it ends.
#include "values/int_eval.h"

#include <gtest/gtest.h>

#include <string>

#include "state/status.h"
#include "support/fresh_context.h"
#include "values/scanners.h"
#include "values/variables.h"

namespace qv {
namespace {

// Tests the evaluator for integer expressions in script text. A case holds a text and what
// EvalIntExpr should give for it: a result code, a value and a width. The result code is either
// the offset where evaluation stopped, POS_END when the text was used up, or an error status. The
// fixture fills a few variables for the cases to use and runs them through Check. The last test
// calls ReadIntOperand, which reads a single operand and leaves operators alone.
struct IntCase {
    const char* text;
    int result;  // position, POS_END or status
    std::int32_t value;
    NumWidth width;
};

// GoogleTest builds a new fixture for each test, so the variables are stored afresh and no test
// sees changes made by another.
class EvalIntExprTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StoreNumber(*fc, VT_INT, 0, 7);              // #A
        StoreNumber(*fc, VT_INT, 25, 0);             // #Z
        StoreNumber(*fc, VT_LONG, 1, -70000);        // !B
        StoreNumber(*fc, VT_INT | VT_ARRAY, 2, 30);  // #[2]
        // A string variable, there to show that $A is refused as an operand.
        StoreString(*fc, VT_STRING, 0, "text");      // $A
    }
    void Check(const IntCase& c) {
        // No case expects 12345, so an output that was never written shows up as a mismatch.
        std::int32_t value = 12345;
        NumWidth width = NUM_SHORT;
        int r = EvalIntExpr(*fc, c.text, value, width);
        EXPECT_EQ(r, c.result) << c.text;
        // After an error the value and width are not compared; the 0 and NUM_SHORT in the rows of
        // Failures are filler.
        if (!IsStatusResult(r)) {
            EXPECT_EQ(value, c.value) << c.text;
            EXPECT_EQ(width, c.width) << c.text;
        }
    }
    test::FreshContext fc;
};

TEST_F(EvalIntExprTest, Arithmetic) {
    // Operators of equal rank group from the left: 10 - 4 - 3 is 3, not 9. Division drops the
    // fraction toward zero, so -20 / 3 is -6, and a remainder has the sign of the left operand, so
    // -7 % 3 is -1. A blank or a comma may stand between a minus sign and its number.
    const IntCase cases[] = {
        {"2 + 3 * 4", POS_END, 14, NUM_SHORT},
        {"(2 + 3) * 4", POS_END, 20, NUM_SHORT},
        {"20 / 3", POS_END, 6, NUM_SHORT},
        {"-20 / 3", POS_END, -6, NUM_SHORT},
        {"-7 % 3", POS_END, -1, NUM_SHORT},
        {"7 % -3", POS_END, 1, NUM_SHORT},
        {"10 - 4 - 3", POS_END, 3, NUM_SHORT},
        {"100 / 10 / 5", POS_END, 2, NUM_SHORT},
        {"5 - -3", POS_END, 8, NUM_SHORT},
        {"5*-2", POS_END, -10, NUM_SHORT},
        {"- 5", POS_END, -5, NUM_SHORT},
        {"-,5", POS_END, -5, NUM_SHORT},
        {"2 * 3 + 4 * 5", POS_END, 26, NUM_SHORT},
        {"1 - 2 * 3", POS_END, -5, NUM_SHORT},
        {"10 - 6 / 2 - 1", POS_END, 6, NUM_SHORT},
        {"((1 + 2) * (3 + 4))", POS_END, 21, NUM_SHORT},
        {"0 / 5", POS_END, 0, NUM_SHORT},
        {"  42", POS_END, 42, NUM_SHORT},
        {"-2147483647 - 1 / -1", POS_END, -2147483647 + 1, NUM_LONG},
    };
    for (const auto& c : cases) Check(c);
}

TEST_F(EvalIntExprTest, WidthAndWrapAround) {
    // Width follows the final value, not the operands: 70000 - 60000 is short again, and -32769 is
    // the first negative value that needs a long. Results wrap at 32 bits, so 65536 * 65536, which
    // is 2^32, becomes 0. Dividing the smallest 32-bit number by -1 has no 32-bit answer and is
    // undefined in plain C++; here the quotient wraps to the same number and the remainder is 0.
    const IntCase cases[] = {
        {"32767 + 1", POS_END, 32768, NUM_LONG},
        {"70000 - 60000", POS_END, 10000, NUM_SHORT},
        {"-32768", POS_END, -32768, NUM_SHORT},
        {"-32769", POS_END, -32769, NUM_LONG},
        {"2147483647 + 1", POS_END, INT32_MIN, NUM_LONG},
        {"4294967296", POS_END, 0, NUM_SHORT},
        {"65536 * 65536", POS_END, 0, NUM_SHORT},
        {"(0 - 2147483647 - 1) / -1", POS_END, INT32_MIN, NUM_LONG},
        {"(0 - 2147483647 - 1) % -1", POS_END, 0, NUM_SHORT},
    };
    for (const auto& c : cases) Check(c);
}

TEST_F(EvalIntExprTest, VariablesAsOperands) {
    // A variable name is one letter, so #A5 ends at offset 2, before the 5. An index may itself be
    // an expression. Index 1002 reads the same element as index 2, which makes the sum 30 + 30.
    const IntCase cases[] = {
        {"#A", POS_END, 7, NUM_SHORT},
        {"-#A", POS_END, -7, NUM_SHORT},
        {"!B * 1", POS_END, -70000, NUM_LONG},
        {"#[2] + #[1002]", POS_END, 60, NUM_SHORT},
        {"#A5", 2, 7, NUM_SHORT},
        {"#A 5", 3, 7, NUM_SHORT},
        {"#Z", POS_END, 0, NUM_SHORT},
        {"#[1 + 1] * 2", POS_END, 60, NUM_SHORT},
    };
    for (const auto& c : cases) Check(c);
}

TEST_F(EvalIntExprTest, WhereTheExpressionEnds) {
    // The offset counts from 0 and points past the separators: in "5, 6" it is 3, the place of the
    // 6. A closing parenthesis with no partner is skipped as well, so "3 + 4) * 2" stops at the
    // star, offset 7, with value 7. A parenthesis left open is accepted. Letters directly after
    // digits are taken along with the number, so "12abc" is 12 and ends the text.
    const IntCase cases[] = {
        {"(3 + 4", POS_END, 7, NUM_SHORT}, {"3 + 4) * 2", 7, 7, NUM_SHORT}, {"5 abc", 2, 5, NUM_SHORT},
        {"5, 6", 3, 5, NUM_SHORT},         {"#A & \"x\"", 3, 7, NUM_SHORT}, {"12abc", POS_END, 12, NUM_SHORT},
        {"100 200", 4, 100, NUM_SHORT},    {"1 + 2 EQ 3", 6, 3, NUM_SHORT}, {"(1 + 2), 4", 9, 3, NUM_SHORT},
        {"(1) x", 4, 1, NUM_SHORT},        {"7]", 1, 7, NUM_SHORT},         {"5 ,", POS_END, 5, NUM_SHORT},
        {"(2)", POS_END, 2, NUM_SHORT},    {"2 )", POS_END, 2, NUM_SHORT},
    };
    for (const auto& c : cases) Check(c);
}

TEST_F(EvalIntExprTest, Failures) {
    // There is no unary plus, and a minus may stand before a number or a variable but not before a
    // parenthesis. The more exact statuses must come through unchanged: a missing bracket after a
    // minus sign, and a zero remainder divisor inside parentheses.
    const IntCase cases[] = {
        {"+5", ST_PARAMETER_ERROR, 0, NUM_SHORT},    {"-(2)", ST_PARAMETER_ERROR, 0, NUM_SHORT},
        {"1 / 0", ST_DIVIDE_BY_ZERO, 0, NUM_SHORT},  {"1 % 0", ST_REMAINDER_BY_ZERO, 0, NUM_SHORT},
        {"1 / #Z", ST_DIVIDE_BY_ZERO, 0, NUM_SHORT}, {"$A", ST_PARAMETER_ERROR, 0, NUM_SHORT},
        {"@A", ST_PARAMETER_ERROR, 0, NUM_SHORT},    {"", ST_PARAMETER_ERROR, 0, NUM_SHORT},
        {"5 +", ST_PARAMETER_ERROR, 0, NUM_SHORT},   {"#[2", ST_MISSING_BRACKET, 0, NUM_SHORT},
        {"-#[2", ST_MISSING_BRACKET, 0, NUM_SHORT},  {"abc", ST_PARAMETER_ERROR, 0, NUM_SHORT},
        {"-", ST_PARAMETER_ERROR, 0, NUM_SHORT},     {"- ,", ST_PARAMETER_ERROR, 0, NUM_SHORT},
        {"#", ST_PARAMETER_ERROR, 0, NUM_SHORT},     {"2 * (1 % 0)", ST_REMAINDER_BY_ZERO, 0, NUM_SHORT},
        {"\"5\"", ST_PARAMETER_ERROR, 0, NUM_SHORT},
    };
    for (const auto& c : cases) Check(c);
}

TEST_F(EvalIntExprTest, PositionLimitOnLongChains) {
    // 128 operators in a 255-character text run into the limit only when positions reach 255.
    std::string chain = "1";
    while (chain.size() + 2 <= 255) chain += "+1";
    std::int32_t v;
    NumWidth w;
    EXPECT_EQ(EvalIntExpr(*fc, chain.c_str(), v, w), POS_END);
    // The loop stops at 255 characters, which hold 128 ones with a plus between neighbours: (255 +
    // 1) / 2 is 128.
    EXPECT_EQ(v, static_cast<std::int32_t>((chain.size() + 1) / 2));
    // Two hundred open parentheses and none closed: the end of the text closes them, however deep
    // the nesting.
    std::string nested(200, '(');
    nested += "1";
    EXPECT_EQ(EvalIntExpr(*fc, nested.c_str(), v, w), POS_END);
    EXPECT_EQ(v, 1);
}

TEST_F(EvalIntExprTest, ReadIntOperandReadsOneSignedOperand) {
    std::int32_t v;
    NumWidth w;
    // Stops at the plus sign, offset 3, where EvalIntExpr would have gone on to add.
    EXPECT_EQ(ReadIntOperand(*fc, "12 + 3", v, w), 3);
    EXPECT_EQ(v, 12);
    EXPECT_EQ(ReadIntOperand(*fc, "- 40000 x", v, w), 8);
    EXPECT_EQ(v, -40000);
    EXPECT_EQ(w, NUM_LONG);
    // Parentheses belong to expressions, not to a single operand.
    EXPECT_EQ(ReadIntOperand(*fc, "(1)", v, w), ST_PARAMETER_ERROR);
}

}  // namespace
}  // namespace qv
