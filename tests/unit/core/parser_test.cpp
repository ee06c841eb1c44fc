// The statement parser: statement forms, command words, argument kinds and offsets, assignments.
#include "core/parser.h"

#include <gtest/gtest.h>

#include <string>

#include "core/arg_text.h"
#include "core/command_table.h"
#include "support/fresh_context.h"
#include "values/scanners.h"
#include "values/variables.h"

namespace qv {
namespace {

// Feeds single statements to ParseStatement on a fresh context and checks the returned status, the
// filled record and the variables left behind. Parse clears the record and keeps its own copy of
// the text, and ArgText then reads arguments from that same pair, so it always speaks of the
// latest Parse. Variables live in the context and not in the record: a test stores them before the
// statement that reads them, and assignments made by one Parse are still there for the next.
class ParserTest : public ::testing::Test {
  protected:
    Status Parse(const std::string& text) {
        rec = CommandRecord{};
        statement = text;  // kept: a bare word is read from the statement
        return ParseStatement(*fc, statement.c_str(), rec);
    }
    std::string ArgText(int j) {
        Text t;
        ReadArgText(*fc, rec, j, t);
        return t.str();
    }
    test::FreshContext fc;
    std::string statement;
    CommandRecord rec;
};

TEST_F(ParserTest, StatementForms) {
    // Leading spaces are skipped but a leading tab is not, so the tab becomes part of an unknown
    // word. A comma does not end the command word either, which is why "BEEP,3" fails where "beep
    // 3" passes. Words match whole and without regard to case: "BEEPX" is not BEEP.
    const struct {
        const char* line;
        Status status;
        int command;
    } cases[] = {
        {"", ST_NOP, 0},
        {"    ", ST_NOP, 0},
        {"; anything", ST_NOP, 0},
        {"  :Label", ST_NOP, 0},
        {"\tBEEP", ST_UNKNOWN_COMMAND, 0},
        {"beep 3", ST_OK, CMD_BEEP},
        {"  BEEP", ST_OK, CMD_BEEP},
        {"BEEP,3", ST_UNKNOWN_COMMAND, 0},
        {"BEEPX 3", ST_UNKNOWN_COMMAND, 0},
        {"DELETE X", ST_OK, CMD_DELETE},
        {"DEL X", ST_OK, CMD_DEL},
        {"RENAME a b", ST_OK, CMD_RENAME},
        {"REN a b", ST_OK, CMD_REN},
        {"MD x", ST_OK, CMD_MD},
        {"FOCUSON x", ST_OK, CMD_FOCUSON},
        {"PREVCHILD", ST_UNKNOWN_COMMAND, 0},
        {"NEXTCHILD", ST_UNKNOWN_COMMAND, 0},
        {"FOO 1", ST_UNKNOWN_COMMAND, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Parse(c.line), c.status) << c.line;
        // The command number counts only for ST_OK; the 0 in the other rows is a filler and is not
        // compared.
        if (c.status == ST_OK) EXPECT_EQ(rec.command, c.command) << c.line;
    }
}

TEST_F(ParserTest, CommandNumbersFollowTheTable) {
    // Literal numbers on purpose: a row inserted or moved in the command table shifts the
    // constants after it and fails here.
    EXPECT_EQ(CMD_EXECUTE, 1);
    EXPECT_EQ(CMD_NEXT, 60);
    EXPECT_EQ(CMD_SETATTR, 104);
    EXPECT_EQ(CMD_DELETE, 119);
    EXPECT_EQ(CMD_NEXTCHILD, 123);
    EXPECT_STREQ(CommandByNumber(CMD_GETDESKTOP)->word, "GETDESKTOP");
}

TEST_F(ParserTest, ArgumentKindsValuesAndOffsets) {
    StoreHandle(*fc, VT_HANDLE, 22, 0x1234);  // @W
    StoreNumber(*fc, VT_INT, 0, 9);           // #A
    // A comma does not stop an operator that follows it: "1, -3" would read as 1 - 3.
    ASSERT_EQ(Parse("MOVE 5 70000 \"text\" @W Start #A + 1, 3"), ST_OK);
    ASSERT_EQ(rec.argCount, 7);
    // Offsets count from 0 at the M of MOVE: 5 stands at 5, 70000 at 7, the opening quote of the
    // text at 13. 70000 does not fit 16 bits, so its kind is long. "#A + 1" is one argument at 29
    // with value 9 + 1 = 10, and it still records #A as its variable.
    const struct {
        ArgKind kind;
        std::int32_t value;
        int offset;
        VarType varType;
        std::uint16_t varIndex;
    } expect[] = {
        {ARG_INT, 5, 5, VT_NONE, VT_NONE},     {ARG_LONG, 70000, 7, VT_NONE, VT_NONE},
        {ARG_STRING, 0, 13, VT_NONE, VT_NONE}, {ARG_HANDLE, 0x1234, 20, VT_HANDLE, 22},
        {ARG_WORD, 0, 23, VT_NONE, VT_NONE},   {ARG_INT, 10, 29, VT_INT, 0},
        {ARG_INT, 3, 37, VT_NONE, VT_NONE},
    };
    for (int j = 0; j < 7; ++j) {
        EXPECT_EQ(rec.kind[j], expect[j].kind) << j;
        // A text argument's value is no number to compare, so the 0 in those rows is unchecked and
        // the text is read through ArgText below.
        if (expect[j].kind != ARG_STRING && expect[j].kind != ARG_WORD)
            EXPECT_EQ(rec.value[j], expect[j].value) << j;
        EXPECT_EQ(rec.textOffset[j], expect[j].offset) << j;
        EXPECT_EQ(rec.varType[j], expect[j].varType) << j;
        EXPECT_EQ(rec.varIndex[j], expect[j].varIndex) << j;
    }
    EXPECT_EQ(ArgText(2), "text");
    EXPECT_EQ(ArgText(4), "Start");
    // The entry after the last argument marks the end of the line.
    EXPECT_EQ(rec.textOffset[7], POS_END);
}

TEST_F(ParserTest, ArgumentsThatNoEvaluatorTakesBecomeWords) {
    // Division by zero is no error in a command's argument, unlike in an assignment: "1/0" stays a
    // word with its text as written.
    ASSERT_EQ(Parse("COPY *.TXT C:\\DOCS 1/0 $[1/0] #[1%0] $[5 @"), ST_OK);
    ASSERT_EQ(rec.argCount, 7);
    EXPECT_EQ(ArgText(0), "*.TXT");
    EXPECT_EQ(ArgText(1), "C:\\DOCS");
    EXPECT_EQ(rec.kind[2], ARG_WORD);
    EXPECT_EQ(ArgText(2), "1/0");
    // An index that cannot be computed names no element: a command must not write element 0.
    for (int j : {3, 4}) {
        EXPECT_EQ(rec.kind[j], ARG_WORD) << j;
        EXPECT_EQ(rec.varType[j], VT_NONE) << j;
        EXPECT_EQ(rec.varIndex[j], VT_NONE) << j;
    }
    // The closing bracket is missing, so the whole piece is a word, although index 5 had already
    // been read.
    EXPECT_EQ(ArgText(5), "$[5");
    EXPECT_EQ(ArgText(6), "@");
    EXPECT_EQ(rec.varType[5], VT_STRING | VT_ARRAY);  // the reference is recorded even though it failed
    EXPECT_EQ(rec.varIndex[5], 5);
}

TEST_F(ParserTest, ACommaLeftAfterAnAmpersandSeparatesArguments) {
    ASSERT_EQ(Parse("MESSAGE \"a\" &, \"b\""), ST_OK);
    ASSERT_EQ(rec.argCount, 2);
    EXPECT_EQ(ArgText(0), "a");
    EXPECT_EQ(ArgText(1), "b");
    EXPECT_EQ(rec.textOffset[1], 15);
    // With only a comma and blanks after the ampersand, no empty second argument is made.
    ASSERT_EQ(Parse("MESSAGE \"a\" & , "), ST_OK);
    EXPECT_EQ(rec.argCount, 1);
    EXPECT_EQ(rec.textOffset[1], POS_END);
}

TEST_F(ParserTest, ArgumentLimitAndEmptyCommand) {
    std::string line = "BEEP";
    // Writes 33 numbers, one more than a record takes. The last is dropped without an error, so
    // entry 31 holds 32.
    for (int i = 1; i <= 33; ++i) line += " " + std::to_string(i);
    ASSERT_EQ(Parse(line), ST_OK);
    EXPECT_EQ(rec.argCount, 32);
    EXPECT_EQ(rec.value[31], 32);
    ASSERT_EQ(Parse("END"), ST_OK);
    EXPECT_EQ(rec.argCount, 0);
    EXPECT_EQ(rec.textOffset[0], POS_END);
    ASSERT_EQ(Parse("END   "), ST_OK);
    EXPECT_EQ(rec.textOffset[0], POS_END);
}

TEST_F(ParserTest, Assignments) {
    // The rows run in order on the same variables. 40000 is above 32767, so it overflows #A but
    // fits !A. Only the first letter of a name counts, so "#Apple = 1" sets #A. Text after a
    // complete value is ignored.
    const struct {
        const char* line;
        Status status;
    } cases[] = {
        {"#A = 40000", ST_OVERFLOW},       {"!A = 40000", ST_ASSIGNED},
        {"#B = -32768", ST_ASSIGNED},      {"#Apple = 1", ST_ASSIGNED},
        {"# C = 2", ST_ASSIGNED},          {"#A 7", ST_NO_EQUAL_SIGN},
        {"#A =", ST_INVALID_EQUATION},     {"#A =   ", ST_INVALID_EQUATION},
        {"@A = 1", ST_PARAMETER_ERROR},    {"$A = 5", ST_PARAMETER_ERROR},
        {"#[1003] = 2", ST_ASSIGNED},      {"#[5 = 1", ST_MISSING_BRACKET},
        {"#D = 1 / 0", ST_DIVIDE_BY_ZERO}, {"#", ST_NO_EQUAL_SIGN},
        {"$S = \"x\" junk", ST_ASSIGNED},  {"#E = 5 junk", ST_ASSIGNED},
        {"#[1/0] = 1", ST_DIVIDE_BY_ZERO},
    };
    for (const auto& c : cases) EXPECT_EQ(Parse(c.line), c.status) << c.line;
    EXPECT_EQ(FetchNumber(*fc, VT_INT, 0), 1);  // #A from #Apple; the overflow stored nothing
    EXPECT_EQ(FetchNumber(*fc, VT_LONG, 0), 40000);
    EXPECT_EQ(FetchNumber(*fc, VT_INT, 1), -32768);
    EXPECT_EQ(FetchNumber(*fc, VT_INT, 2), 2);
    // Index 1003 was written in the table above, and the value is found in element 3.
    EXPECT_EQ(FetchNumber(*fc, VT_INT | VT_ARRAY, 3), 2);
    EXPECT_EQ(FetchNumber(*fc, VT_INT, 4), 5);
    EXPECT_EQ(FetchString(*fc, VT_STRING, 18).view(), "x");
}

TEST_F(ParserTest, StringAssignmentsReleaseTheOldAtom) {
    ASSERT_EQ(Parse("$A = \"x\""), ST_ASSIGNED);
    // Looked up while $A still holds it; the count of 0 after the second assignment shows that the
    // variable gave up its reference.
    Atom x = fc.atoms.Find("x");
    ASSERT_EQ(Parse("$A = \"y\""), ST_ASSIGNED);
    EXPECT_EQ(fc.atoms.RefCount(x), 0);
    EXPECT_EQ(FetchString(*fc, VT_STRING, 0).view(), "y");
}

TEST_F(ParserTest, OutOfAtomsKeepsTheCompletedArguments) {
    // The texts "a" and "b" use up the room for two atoms, so "c" fails and the record keeps the
    // two finished arguments.
    test::FreshContext small(2);
    rec = CommandRecord{};
    EXPECT_EQ(ParseStatement(*small, "MESSAGE \"a\" \"b\" \"c\"", rec), ST_OUT_OF_MEMORY);
    EXPECT_EQ(rec.argCount, 2);
    // Clearing the record does not release its atoms, so the table is still full and even a single
    // new text fails.
    rec = CommandRecord{};
    EXPECT_EQ(ParseStatement(*small, "$A = \"new\"", rec), ST_OUT_OF_MEMORY);
}

TEST_F(ParserTest, RecognisesNextLinesWithoutParsing) {
    // Leading spaces, letter case and following arguments do not matter, but the word must match
    // whole: NEXTAPP is not NEXT.
    EXPECT_TRUE(IsCommandLine("  NEXT", CMD_NEXT));
    EXPECT_TRUE(IsCommandLine("next #I", CMD_NEXT));
    EXPECT_FALSE(IsCommandLine("NEXTAPP", CMD_NEXT));
    EXPECT_FALSE(IsCommandLine("; NEXT", CMD_NEXT));
}

}  // namespace
}  // namespace qv
