// The string expression evaluator: literals, variables, number texts, & and where it ends.
#include "values/string_eval.h"

#include <gtest/gtest.h>

#include <string>

#include "state/status.h"
#include "support/fresh_context.h"
#include "values/scanners.h"
#include "values/variables.h"

namespace qv {
namespace {

// Each row runs one expression through the evaluator and compares where it stopped and what text
// it built. The fixture fills a few variables first, and Check does the comparing for the three
// tables. The last two tests call the evaluator directly, for the length limit and for side
// effects.
struct StrCase {
    const char* text;
    int result;
    const char* value;
};

class EvalStringExprTest : public ::testing::Test {
  protected:
    // $Q, #Z and #[1] stay unset on purpose: the rows that read them expect an empty text or "0".
    // #B and !B share a letter but hold different numbers, so mixing up the two families shows.
    void SetUp() override {
        StoreString(*fc, VT_STRING, 0, "mid");               // $A
        StoreString(*fc, VT_STRING | VT_ARRAY, 3, "three");  // $[3]
        StoreNumber(*fc, VT_INT, 0, 12);                     // #A
        StoreNumber(*fc, VT_INT, 1, -5);                     // #B
        StoreNumber(*fc, VT_LONG, 1, -70000);                // !B
    }
    void Check(const StrCase& c) {
        // Starts non-empty so that a row expecting "" passes only if the evaluator really wrote
        // the output.
        Text out("garbage");
        int r = EvalStringExpr(*fc, c.text, out);
        EXPECT_EQ(r, c.result) << c.text;
        // After a status the output is not compared, so the "" in such rows is only a filler.
        if (!IsStatusResult(r)) {
            EXPECT_EQ(out.view(), c.value) << c.text;
        }
    }
    test::FreshContext fc;
};

TEST_F(EvalStringExprTest, Operands) {
    const StrCase cases[] = {
        {"\"abc\"", POS_END, "abc"},     {"\"\"", POS_END, ""},
        {"\"a\"\"b\"", POS_END, "a\"b"}, {"\"say \"\"hi\"\"\"", POS_END, "say \"hi\""},
        {"\"abc", POS_END, "abc"},       {"\"abc\"x", POS_END, "abc"},
        {"$A", POS_END, "mid"},          {"$Q", POS_END, ""},
        {"$[1003]", POS_END, "three"},   {"$#A", POS_END, "12"},
        {"$#B", POS_END, "-5"},          {"$!B", POS_END, "-70000"},
        {"$#Z", POS_END, "0"},           {"$#[1]", POS_END, "0"},
        {"\"a b\" c", 6, "a b"},         {"$#A + 1", 4, "12"},
    };
    for (const auto& c : cases) Check(c);
}

// An & without a usable string operand behind it is no error: the text so far is kept and the
// result points at that operand. In "A" & 5 the digit stands at offset 6. Even the unclosed $[2
// ends this way, though as a first operand it would be a missing bracket.
TEST_F(EvalStringExprTest, Concatenation) {
    const StrCase cases[] = {
        {"\"abc\" & \"def\"", POS_END, "abcdef"},
        {"\"abc\"&\"def\"", POS_END, "abcdef"},
        {"\"abc\" &\"def\"", POS_END, "abcdef"},
        {"\"x\" & $A & \"y\"", POS_END, "xmidy"},
        {"$#A & \"x\"", POS_END, "12x"},
        {"\"A\" & 5", 6, "A"},
        {"\"A\" &", POS_END, "A"},
        {"\"A\" &   ", POS_END, "A"},
        {"\"A\" \"B\"", 4, "A"},
        {"\"A\", \"B\"", 5, "A"},
        {"\"A\" & \"B\" 7", 10, "AB"},
        {"\"A\" & #A", 6, "A"},
        {"\"A\" & $[2", 6, "A"},
    };
    for (const auto& c : cases) Check(c);
}

// The first operand must be a string, so these rows give a status. The last one succeeds: in $#A5
// the digit ends the reference, leaving "12" and position 3.
TEST_F(EvalStringExprTest, Failures) {
    const StrCase cases[] = {
        {"#A", ST_PARAMETER_ERROR, ""},   {"5", ST_PARAMETER_ERROR, ""},
        {"!A", ST_PARAMETER_ERROR, ""},   {"@A", ST_PARAMETER_ERROR, ""},
        {"-3", ST_PARAMETER_ERROR, ""},   {"$5", ST_PARAMETER_ERROR, ""},
        {"$", ST_PARAMETER_ERROR, ""},    {"$[5", ST_MISSING_BRACKET, ""},
        {"$#[5", ST_MISSING_BRACKET, ""}, {"$#", ST_PARAMETER_ERROR, ""},
        {"$#?", ST_PARAMETER_ERROR, ""},  {"$@A", ST_PARAMETER_ERROR, ""},
        {"$[X]", ST_PARAMETER_ERROR, ""}, {"", ST_PARAMETER_ERROR, ""},
        {"word", ST_PARAMETER_ERROR, ""}, {"$#A5", 3, "12"},
    };
    for (const auto& c : cases) Check(c);
}

TEST_F(EvalStringExprTest, KeepsTheFirst255Characters) {
    // Three different letters show where the cut falls: 100 + 100 + 55 makes 255.
    std::string a(100, 'a'), b(100, 'b'), c(100, 'c');
    StoreString(*fc, VT_STRING, 1, a);
    StoreString(*fc, VT_STRING, 2, b);
    StoreString(*fc, VT_STRING, 3, c);
    Text out;
    // Overflow is not reported; the scan still reaches the end of the expression.
    EXPECT_EQ(EvalStringExpr(*fc, "$B & $C & $D", out), POS_END);
    EXPECT_EQ(out.str(), a + b + c.substr(0, 55));
}

TEST_F(EvalStringExprTest, ChangesNoVariableAndAddsNoAtom) {
    // Counted after SetUp, whose stored strings already have atoms, so only a change matters.
    std::size_t before = fc.atoms.Count();
    Text out;
    EvalStringExpr(*fc, "\"new text\" & $A", out);
    EXPECT_EQ(fc.atoms.Count(), before);
    EXPECT_EQ(FetchString(*fc, VT_STRING, 0).view(), "mid");
}

}  // namespace
}  // namespace qv
