// Labels, IF and the NEXT search, stepped statement by statement.
#include "core/flow.h"

#include <gtest/gtest.h>

#include "control/control_test_util.h"
#include "core/loops.h"
#include "values/variables.h"

namespace qv {
namespace {

// Checks the two searches that move a run about, FindLabel and FindNext, and then IF, which parses
// and runs the command after its condition. The searches return line numbers counted from 0, and
// the line count itself when nothing matches. The IF tests go through RunStatement, which releases
// only the outer statement's atoms, so an atom count of 0 shows that IF released those of the
// nested levels.
TEST(FindLabel, MatchesTheWholeNameWithCase) {
    test::SimContext sc;
    test::LoadScript(sc, ":Loop \n: Loop\n:loop\n:Loop ; again\n\n   :Loop\n:Loop\n");
    struct Case {
        const char* name;
        int line;
    } cases[] = {
        {"Loop", 5}, {"Loop ", 0}, {" Loop", 1}, {"loop", 2}, {"Loop ; again", 3}, {"Lo", 8}, {"", 8},
    };
    for (const Case& c : cases) EXPECT_EQ(FindLabel(*sc, c.name), c.line) << '"' << c.name << '"';
}

TEST(FindNext, FindsTheFirstNextLineFromTheCurrentLine) {
    test::SimContext sc;
    test::LoadScript(sc, "NEXT\n; NEXT\n#N = 1\nNEXTAPP\n  NEXT 5\nNEXT\n");
    struct Case {
        int from;
        int found;
    } cases[] = {{0, 0}, {1, 4}, {5, 5}, {6, 7}};
    for (const Case& c : cases) {
        sc->run.currentLine = static_cast<std::int16_t>(c.from);
        EXPECT_EQ(FindNext(*sc), c.found) << "from " << c.from;
    }
}

// The nested command is parsed from IF's own copy, with offsets counted from the start of the
// text each IF was parsed from; every atom of every level is released once.
TEST(If, NestedCommandsSeeTheirOwnTextAndLeaveNoAtoms) {
    test::SimContext sc;
    test::LoadScript(sc, "\n");
    struct Case {
        const char* statement;
        std::int32_t b;
    } cases[] = {
        {"IF \"a b\" EQ \"a b\" THEN IF 1 THEN IF \"x, y\" NE \"z\" #B = 7", 7},
        {"IF \"a b\" EQ \"a c\" THEN #B = 7", 0},
        {"IF   5   GT   4   THEN   IF $A  THEN #B = 1  ", 0},
        {"IF \"q\" THEN IF 2 LE 2 #B = 3", 3},
    };
    for (const Case& c : cases) {
        // Clears #B, so a 7 left by the first case cannot hide a wrong assignment in the second.
        StoreNumber(*sc, VT_INT, 1, 0);
        EXPECT_EQ(test::RunStatement(sc, c.statement), ST_OK) << c.statement;
        EXPECT_EQ(FetchNumber(*sc, VT_INT, 1), c.b) << c.statement;
        EXPECT_EQ(sc.atoms.Count(), 0u) << c.statement;
    }
}

// A failure inside nested IFs comes out as the outer statement's status, and its atoms are still
// released. A comment after THEN counts as a command that does nothing; an empty rest is a missing
// parameter.
TEST(If, NestedFailuresBecomeTheIfStatus) {
    test::SimContext sc;
    test::LoadScript(sc, "\n");
    struct Case {
        const char* statement;
        Status status;
    } cases[] = {
        {"IF 1 THEN FOO", ST_UNKNOWN_COMMAND},
        {"IF 1 THEN GOTO Nowhere", ST_NO_SUCH_LABEL},
        {"IF 1 THEN IF 1 THEN #A 5", ST_NO_EQUAL_SIGN},
        {"IF 1 THEN IF #A EQ \"x\" THEN END", 7},
        {"IF 1 THEN ; a comment", ST_OK},
        {"IF 1 THEN", ST_MISSING_PARAM},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(test::RunStatement(sc, c.statement), c.status) << c.statement;
        EXPECT_EQ(sc.atoms.Count(), 0u) << c.statement;
    }
}

}  // namespace
}  // namespace qv
