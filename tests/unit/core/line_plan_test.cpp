// A statement parsed through its plan gives what the parser gives for its text, whatever the
// variables held when the plan was learned: the same status, record and variables.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/arg_text.h"
#include "core/line_plan.h"
#include "core/parser.h"
#include "platform/atoms.h"
#include "support/fresh_context.h"
#include "values/variables.h"

namespace qv {
namespace {

// Two sets of values: a plan learned under one is used under the other.
void SetValues(Context& ctx, int set) {
    ResetVariables(ctx);
    StoreNumber(ctx, VT_INT, 'B' - 'A', set == 0 ? 0 : 2);       // a divisor that is 0, then not
    StoreNumber(ctx, VT_LONG, 'I' - 'A', set == 0 ? 5 : 70000);  // a short value, then a long one
    StoreNumber(ctx, VT_INT, 'A' - 'A', set == 0 ? 32767 : -3);
    StoreHandle(ctx, VT_HANDLE, 'W' - 'A', set == 0 ? 7 : 9);
    StoreString(ctx, VT_STRING, 'S' - 'A', set == 0 ? "" : "abc");
}

// Everything a parse leaves: its status, the record and the letter variables. Atoms are read as
// their texts and released.
std::string Outcome(Context& ctx, Status s, const CommandRecord& rec) {
    std::string out =
        std::to_string(s) + " cmd " + std::to_string(rec.command) + " n " + std::to_string(rec.argCount);
    for (int j = 0; j < rec.argCount; ++j) {
        out += " | " + std::to_string(rec.kind[j]) + " @" + std::to_string(rec.textOffset[j]) + " v" +
               std::to_string(rec.varType[j]) + ":" + std::to_string(rec.varIndex[j]) + " ";
        if (rec.kind[j] == ARG_STRING || rec.kind[j] == ARG_WORD) {
            Text text;
            ReadArgText(ctx, rec, j, text);
            out += "'" + text.str() + "'";
            if (rec.value[j] != 0) ctx.platform.atoms->Delete(static_cast<Atom>(rec.value[j]));
        } else {
            out += std::to_string(rec.value[j]);
        }
    }
    if (s == ST_OK && rec.argCount < MAX_ARGS) out += " end @" + std::to_string(rec.textOffset[rec.argCount]);
    for (int i = 0; i < kLetterCount; ++i)
        out += " " + std::to_string(ctx.vars.intLetters[i]) + "/" + std::to_string(ctx.vars.longLetters[i]) +
               "/" + FetchString(ctx, VT_STRING, i).str() + "/" + std::to_string(ctx.vars.handleLetters[i]);
    ReleaseStrings(ctx);
    return out;
}

std::string ParsedFresh(Context& ctx, const std::string& line, int set) {
    SetValues(ctx, set);
    CommandRecord rec;
    const Status s = ParseStatement(ctx, line.c_str(), rec);
    return Outcome(ctx, s, rec);
}

std::string ParsedThroughPlan(Context& ctx, const std::string& line, LinePlan& plan, int set) {
    SetValues(ctx, set);
    CommandRecord rec;
    const Status s = ParsePlanned(ctx, line.c_str(), plan, rec);
    return Outcome(ctx, s, rec);
}

// The plan is learned under one set of values and used under both, in both orders.
void ExpectPlanAgrees(Context& ctx, const std::string& line) {
    for (int learnedUnder = 0; learnedUnder < 2; ++learnedUnder) {
        LinePlan plan;
        EXPECT_EQ(ParsedThroughPlan(ctx, line, plan, learnedUnder), ParsedFresh(ctx, line, learnedUnder))
            << line;
        for (int set = 0; set < 2; ++set)
            EXPECT_EQ(ParsedThroughPlan(ctx, line, plan, set), ParsedFresh(ctx, line, set))
                << "[" << line << "] learned under values " << learnedUnder << ", used under " << set;
    }
    EXPECT_EQ(ctx.platform.atoms->Count(), 0u) << line;
}

TEST(LinePlan, AgreesWithTheParserWhateverTheValues) {
    test::FreshContext fc;
    const std::vector<std::string> lines = {
        "",
        "   ; comment",
        ":Label",
        "!S = !S + !I",
        "#A = !I",       // overflow under one set only
        "#C = 10 / #B",  // division by zero under one set only
        "#C = 7 % #B + 2 * 3 - #A",
        "!C = 4294967295 * 3",
        "#C = 1 ,2",
        "#C = (1 + 2)",
        "#C = -#A",
        "#C = HOURS + 1",
        "#C = LENGTH $S * 2 + 1",
        "#C = LENGTHS $S",
        "#C = LENGTH $S & \"x\"",
        "#C = LENGTH",
        "IF LENGTH $S GE 2 THEN BEEP",
        "#[3] = 4",
        "$S = \"x\" & \"y\"",
        "$T = $S & \"ab\"",
        "$T = MID $S 2 1",
        "$T = MID $S #A 2",
        "$T = MID $S !I #B & \"x\"",
        "$T = \"<\" & MID $S 1 LENGTH $S & \">\"",
        "$T = MID $S 2",
        "$T = MID $S 2 1 + 1",
        "$T = MID $S & \"x\" 2 1",
        "$T = MID $S -1 2",
        "$T = MIDX $S 1 1",
        "$T = MID$S 1 1",
        "$T = MID $S 0 40000",
        "$T = MID $S 1,2",
        "$T = MID $S 1 2 3",
        "$T = MID $S (1) 2",
        "$T = $S & $S & \"x\"",
        "$T = \"a\"\"b\" & $S&\"c\"",
        "$T = $S & ",
        "$T = $S \"x\"",
        "$T = \"open ended & $S",
        "$T = $S & #A",
        "$T = $S & $#A",
        "$T = $SS & $[2]",
        "$T = \"\"",
        "$T = $S & \"1\" & \"2\" & \"3\" & \"4\" & \"5\" & \"6\" & \"7\" & \"8\"",
        "$T =   ",
        "@W = 5",
        "#C 7",
        "#C =",
        "IF !I < 10 THEN GOTO L",
        "IF !I GT 10 GOTO L",
        "IF #A THEN BEEP 1",
        "IF \"a\" EQ \"a\" THEN #C = 1",
        "IF $S THEN END",
        "IF @W = 1 THEN END",
        "IF 10 / #B = 5 THEN END",  // the condition's first argument a word under one set
        "FOR !I 1 10",
        "FOR #I = 1 TO 10 STEP 2",
        "MOVE \"Note\"\"pad\" 10 #B @W",
        "MOVE \"open ended",
        "MOVE \"a\" & \"b\" 3",
        "MOVE 10 / #B 5 word",  // a word under one set, a number under the other
        "MOVE #A+1,2 ,, x,y",
        "MOVE LENGTH \"abc\" HOUR HOURS x",
        "SENDKEYS -5 - (3) )x",
        "NOSUCHCOMMAND 1 2",
        "NEXT",
        "DELETE X",
    };
    for (const std::string& line : lines) ExpectPlanAgrees(*fc, line);
}

// Arbitrary lines of the pieces that matter to the scanners and the plans.
TEST(LinePlan, AgreesWithTheParserOnArbitraryLines) {
    test::FreshContext fc;
    static const char* pieces[] = {"#B",    "!I",    "#A",         "@W",    "$S",   "#",  "!", "[",
                                   "]",     "(",     ")",          "\"",    "\"\"", "&",  "+", "-",
                                   "*",     "/",     "%",          ",",     " ",    "  ", "=", "0",
                                   "7",     "99999", "4294967296", "word",  "THEN", "EQ", "<", "LENGTH",
                                   "HOURS", "MID",   "IF ",        "MOVE ", "GOTO "};
    std::mt19937 rng(31);
    std::uniform_int_distribution<std::size_t> pick(0, sizeof pieces / sizeof pieces[0] - 1);
    std::uniform_int_distribution<int> count(0, 14);
    static const char* starts[] = {"MOVE ", "IF ", "#C = ", "!C = ", "FOR ", "$C = "};
    std::uniform_int_distribution<std::size_t> start(0, sizeof starts / sizeof starts[0] - 1);
    for (int i = 0; i < 3000; ++i) {
        std::string line = starts[start(rng)];
        for (int n = count(rng); n > 0; --n) line += pieces[pick(rng)];
        ExpectPlanAgrees(*fc, line);
    }
}

// A join longer than a text can hold keeps its first 255 characters, through the plan as in the
// evaluator, wherever the cut falls.
TEST(LinePlan, AJoinedStringKeepsItsFirst255Characters) {
    test::FreshContext fc;
    Context& ctx = *fc;
    for (const char* line : {"$T = $S & $S", "$T = $S & \"tail\" & $S", "$T = \"head\" & $S & $S"}) {
        for (std::size_t length : {100u, 127u, 128u, 200u, 255u}) {
            std::string value;
            for (std::size_t i = 0; i < length; ++i) value.push_back(static_cast<char>('a' + i % 26));
            LinePlan plan;
            for (int turn = 0; turn < 3; ++turn) {  // learned, then used twice
                StoreString(ctx, VT_STRING, 'S' - 'A', value);
                CommandRecord rec;
                ASSERT_EQ(ParseStatement(ctx, line, rec), ST_ASSIGNED);
                const std::string fresh = FetchString(ctx, VT_STRING, 'T' - 'A').str();
                StoreString(ctx, VT_STRING, 'T' - 'A', "");
                ASSERT_EQ(ParsePlanned(ctx, line, plan, rec), ST_ASSIGNED);
                EXPECT_EQ(FetchString(ctx, VT_STRING, 'T' - 'A').str(), fresh)
                    << line << " " << length << " turn " << turn;
                EXPECT_LE(fresh.size(), 255u);
            }
            EXPECT_EQ(plan.form, LineForm::StrAssign) << line;
            ReleaseStrings(ctx);
            ResetVariables(ctx);
        }
    }
}

}  // namespace
}  // namespace qv
