// Line execution and dispatch on the simulated desktop: reports, the divert to a handler, the
// re-arming of a suspended handler, argument atoms, Ctrl+Break, and the dispatcher's own commands.
#include "core/execute_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/command_table.h"
#include "core/dispatch.h"
#include "core/parser.h"
#include "support/sim_context.h"
#include "values/variables.h"

namespace qv {
namespace {

// Prepares a run of text without starting the timer, so lines can be stepped one by one.
void Prepare(test::SimContext& sc, const std::string& text) {
    sc.script.SetText(text);
    sc->run.currentLine = 0;
    sc->run.lineCount = static_cast<std::int16_t>(sc.script.LineCount());
}

TEST(ExecuteLine, DivertsAFailureToTheArmedHandler) {
    test::SimContext sc;
    Prepare(sc, "BEEP\nBEEP\nBEEP\nBEEP\nFOO\n");
    sc->run.handlerLine = 20;
    sc->run.currentLine = 4;
    EXPECT_EQ(ExecuteLine(*sc), 0);
    EXPECT_EQ(sc->run.errorLine, 5);
    EXPECT_EQ(sc->run.errorValue, ST_UNKNOWN_COMMAND);
    EXPECT_EQ(sc->run.currentLine, 20);
    EXPECT_EQ(sc->run.handlerLine, 20);  // stays armed
    EXPECT_EQ(sc.Transcript().find(" box "), std::string::npos);
}

TEST(ExecuteLine, ReportRearmsTheSuspendedHandler) {
    test::SimContext sc("answer Yes\n");
    Prepare(sc, "FORMAT\n");
    sc->run.suspendedHandler = 20;
    ExecuteLine(*sc);
    EXPECT_NE(sc.Transcript().find("caption=\"Quorvale - Error\""), std::string::npos);
    EXPECT_EQ(sc->run.handlerLine, 20);
    EXPECT_EQ(sc->run.suspendedHandler, 0);
    EXPECT_EQ(sc->run.currentLine, 1);
}

TEST(ExecuteLine, AnswerNoEndsTheRunAtTheNextTick) {
    test::SimContext sc("answer No\n");
    Prepare(sc, "FOO\nBEEP\n");
    EXPECT_EQ(ExecuteLine(*sc), 0);
    EXPECT_EQ(sc->run.currentLine, sc->run.lineCount + 1);
    EXPECT_EQ(sc->run.end, RunEnd::Failed);
    EXPECT_EQ(ExecuteLine(*sc), 1);
}

TEST(ExecuteLine, ReleasesArgumentAtomsAfterEveryLine) {
    test::SimContext sc;
    Prepare(sc, "END \"some text\" SomeWord\n");
    ExecuteLine(*sc);
    EXPECT_EQ(sc.atoms.Count(), 0u);
    EXPECT_EQ(sc->run.currentLine, sc->run.lineCount + 1);  // END ran, with its arguments ignored
}

TEST(ExecuteLine, RunsOffTheEndWithoutDoingAnything) {
    test::SimContext sc;
    Prepare(sc, "");
    EXPECT_EQ(sc->run.lineCount, 1);  // an empty text is one empty line
    EXPECT_EQ(ExecuteLine(*sc), 0);
    EXPECT_EQ(ExecuteLine(*sc), 1);
    EXPECT_EQ(sc->run.currentLine, 1);
}

TEST(ExecuteLine, EndsTheRunInAScriptOfTheMostLinesARunReaches) {
    test::SimContext sc;
    Prepare(sc, "END" + std::string(32766, '\n'));
    ASSERT_EQ(sc->run.lineCount, 32767);
    EXPECT_EQ(ExecuteLine(*sc), 0);
    EXPECT_EQ(ExecuteLine(*sc), 1);  // the run ends instead of going on at a wrapped line number
}

// From its second run on a GOTO takes its line from its plan: it must land where the label index
// would, alone or after IF, and follow its label into each new text.
TEST(ExecuteLine, APlannedGotoLandsOnItsLabelInEveryText) {
    struct Case {
        const char* text;
        int line;    // the GOTO's line
        int target;  // the label's line, the next to run
    };
    const Case cases[] = {
        {"GOTO B\n:A\n:B\n", 0, 2},
        {"GOTO B\n:B\n:A\n", 0, 1},  // the same statement, its label moved
        {":B\nGOTO B\n:B\n", 1, 0},  // the first of two
        {"IF 1 THEN GOTO B\n:A\n:B\n", 0, 2},
        {"IF 1 THEN GOTO B\n:B\n", 0, 1},
        {"IF 1 THEN GOTO b\n:B\n:b\n", 0, 2},  // labels keep their case
    };
    test::SimContext sc;
    for (const Case& c : cases) {
        Prepare(sc, c.text);
        for (int run = 0; run < 3; ++run) {
            sc->run.currentLine = static_cast<std::int16_t>(c.line);
            EXPECT_EQ(ExecuteLine(*sc), 0);
            EXPECT_EQ(sc->run.currentLine, c.target) << c.text << ", run " << run;
        }
    }
    EXPECT_EQ(sc.Transcript().find(" box "), std::string::npos);
}

// Everything a line run leaves that a script or its user can see.
std::string RunOutcome(test::SimContext& sc) {
    const RunState& run = sc->run;
    return "line " + std::to_string(run.currentLine) + " end " + std::to_string(static_cast<int>(run.end)) +
           " error " + std::to_string(run.errorLine) + "/" + std::to_string(run.errorValue) + "\n" +
           sc.Transcript();
}

// IF n op m {THEN} GOTO label, met again, goes through its plan without a record: it must leave
// what a traced run leaves, which parses and dispatches every line, turn after turn.
TEST(ExecuteLine, APlannedIfGotoActsAsTheGeneralPath) {
    struct Case {
        const char* text;
        const char* nextText;     // the text after the second turn, or none
        std::vector<int> values;  // #A at each turn
        bool handler = false;     // a handler armed at line 3
        bool breakAtEnd = false;  // Ctrl+Break pressed before the last turn
    };
    const Case cases[] = {
        {"IF #A EQ 5 THEN GOTO B\n:A\n:B\n", nullptr, {5, 5, 4, 5}},
        {"IF #A NE 5 THEN GOTO B\n:A\n:B\n", nullptr, {4, 4, 5, 4}},
        {"IF #A GT 5 THEN GOTO B\n:A\n:B\n", nullptr, {6, 6, 5, 7}},
        {"IF #A GE 5 THEN GOTO B\n:A\n:B\n", nullptr, {5, 5, 4, 6}},
        {"IF #A LT 5 THEN GOTO B\n:A\n:B\n", nullptr, {4, 4, 5, -4}},
        {"IF #A LE 5 THEN GOTO B\n:A\n:B\n", nullptr, {5, 5, 6, 4}},
        {"IF #A = 5 GOTO B\n:A\n:B\n", nullptr, {5, 5, 4, 5}},  // no THEN
        {"IF #A <> 5 GOTO B\n:A\n:B\n", nullptr, {4, 4, 5, 4}},
        {"IF #A > 5 then goto B\n:A\n:B\n", nullptr, {6, 6, 5, 6}},
        {"IF #A >= 5 THEN GOTO B\n:A\n:B\n", nullptr, {5, 5, 4, 5}},
        {"IF #A < 5 THEN GOTO B\n:A\n:B\n", nullptr, {4, 4, 5, 4}},
        {"IF #A <= 5 THEN GOTO B\n:A\n:B\n", nullptr, {5, 5, 6, 5}},
        {"IF #A < 5 THEN GOTO B\n:A\n:B\n", nullptr, {5, 4, 4, 6}},  // false at first: learned later
        // 32767 + 1 and the long sum wrap around; a long value compares in full.
        {"IF #A + 1 < 0 THEN GOTO B\n:A\n:B\n", nullptr, {32767, 32767, 1, 32767}},
        {"IF #A * 65536 * 32768 EQ 0 THEN GOTO B\n:A\n:B\n", nullptr, {1, 2, 3, 0}},
        {"IF #A * 70000 GT 69999 THEN GOTO B\n:A\n:B\n", nullptr, {1, 1, 0, 1}},
        // The label moves in the next text, or is gone from it.
        {"IF #A EQ 1 THEN GOTO B\n:A\n:B\n", "IF #A EQ 1 THEN GOTO B\n:B\n:A\n", {1, 1, 1, 1}},
        {"IF #A EQ 1 THEN GOTO B\n:A\n:B\n", "IF #A EQ 1 THEN GOTO B\n:A\n:C\n", {1, 1, 1, 1}},
        {"IF #A EQ 1 THEN GOTO Nowhere\n:A\n", nullptr, {1, 1, 0, 1}},
        // A condition that fails this time: reported, or diverted to the handler.
        {"IF 10 / #A = 5 THEN GOTO B\n:A\n:B\n", nullptr, {2, 2, 0, 2}},
        {"IF 10 / #A = 5 THEN GOTO B\n:A\n:B\n:H\n", nullptr, {2, 2, 0, 2}, true},
        {"IF #A EQ 1 THEN GOTO B\n:A\n:B\n", nullptr, {1, 1, 1, 1}, false, true},
        {"IF #A EQ 1 THEN GOTO B\n:A\n:B\n", nullptr, {1, 1, 0, 0}, false, true},
    };
    std::FILE* trace = std::fopen("/dev/null", "w");
    ASSERT_NE(trace, nullptr);
    for (const Case& c : cases) {
        std::string outcome[2];
        for (int traced = 0; traced < 2; ++traced) {
            test::SimContext sc("answer Yes\nanswer Yes\nanswer Yes\nanswer Yes\n");
            Prepare(sc, c.text);
            sc->run.trace = traced ? trace : nullptr;
            if (c.handler) sc->run.handlerLine = 3;
            for (std::size_t turn = 0; turn < c.values.size(); ++turn) {
                if (turn == 2 && c.nextText) Prepare(sc, c.nextText);
                if (turn + 1 == c.values.size() && c.breakAtEnd) {
                    KeyboardState keys;
                    sc.desktop->GetKeyboardState(keys);
                    keys[VK_CANCEL] ^= 1;
                    sc.desktop->SetKeyboardState(keys);
                }
                StoreNumber(*sc, VT_INT, 0, c.values[turn]);
                sc->run.currentLine = 0;
                sc->run.end = RunEnd{};
                EXPECT_EQ(ExecuteLine(*sc), 0);
                outcome[traced] += RunOutcome(sc) + "\n";
            }
        }
        EXPECT_EQ(outcome[0], outcome[1]) << c.text;
    }
    std::fclose(trace);
}

TEST(Dispatch, BreakBeforeTheCommandSkipsItsHandler) {
    test::SimContext sc;
    Prepare(sc, "END\n");
    KeyboardState keys;
    sc.desktop->GetKeyboardState(keys);
    keys[VK_CANCEL] ^= 1;  // the toggle bit moves away from the run's snapshot
    sc.desktop->SetKeyboardState(keys);
    CommandRecord rec;
    ASSERT_EQ(ParseStatement(*sc, "END", rec), ST_OK);
    EXPECT_EQ(Dispatch(*sc, rec), ST_USER_BREAK);
    EXPECT_EQ(sc->run.currentLine, 0);  // END did not run
}

TEST(Dispatch, NumbersOutsideTheMatchedWordsCannotBeUsed) {
    test::SimContext sc;
    CommandRecord rec;
    for (int n : std::initializer_list<int>{0, CMD_PREVCHILD, CMD_NEXTCHILD, 500, CMD_FORMAT, CMD_MDIMINIMIZE,
                                            CMD_SETEXEC, CMD_TYPE}) {
        rec.command = static_cast<std::int16_t>(n);
        EXPECT_EQ(Dispatch(*sc, rec), ST_CANNOT_USE) << n;
    }
}

const char* kThreeWindows =
    "window a title=\"Alpha\"\n"
    "window blank title=\"\"\n"
    "window b title=\"Beta\"\n"
    "active a\n";

TEST(Dispatch, NextAppAndPrevAppSkipTheMainWindowAndUntitledWindows) {
    test::SimContext sc(kThreeWindows);
    CommandRecord rec;
    Text title;
    // The main window was created last, so it is on top: NEXTAPP takes the first titled one below.
    rec.command = CMD_NEXTAPP;
    EXPECT_EQ(Dispatch(*sc, rec), ST_OK);
    sc.desktop->GetWindowText(sc.desktop->GetActiveWindow(), title, 255);
    EXPECT_EQ(title, "Alpha");
    rec.command = CMD_PREVAPP;
    EXPECT_EQ(Dispatch(*sc, rec), ST_OK);
    sc.desktop->GetWindowText(sc.desktop->GetActiveWindow(), title, 255);
    EXPECT_EQ(title, "Beta");
}

TEST(Dispatch, NextAppWithNoOtherTitledWindowStopsAtTheEndOfTheList) {
    test::SimContext sc;
    CommandRecord rec;
    rec.command = CMD_NEXTAPP;
    Hwnd before = sc.desktop->GetActiveWindow();
    EXPECT_EQ(Dispatch(*sc, rec), ST_OK);
    EXPECT_EQ(sc.desktop->GetActiveWindow(), before);
}

}  // namespace
}  // namespace qv
