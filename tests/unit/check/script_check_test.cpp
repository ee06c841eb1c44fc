// The checker as the editor calls it: on a text, with lines and columns of each finding, no
// finding for what the run accepts, and CALL targets looked up only through the caller.
#include "check/script_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/command_suggest.h"
#include "platform/sim/sim_desktop.h"

namespace qv {
namespace {

std::string Findings(std::string_view text, const CheckSettings& settings = {}) {
    std::string all;
    for (const Diagnostic& d : CheckScript(text, settings)) all += FormatDiagnostic("S", d) + "\n";
    return all;
}

// Statements the run takes as they are, some of them through keywords that need a desktop or
// files the checker does not have: none may be reported.
TEST(ScriptCheck, GivesNoFindingForWhatTheRunAccepts) {
    const char* accepted[] = {
        "MESSAGE TIME",
        "MESSAGE \"It is \" & TIME & \" on \" & ACTIVEWINDOW",
        "$A = GETDIRECTORY",
        "#A = XPOS + WIDTH / 2",
        "#A = 10 / #B",
        "MOVE \"Calc\" TO 10 20",
        "SIZE 300 200",
        "FOR #I=1 TO 10\nNEXT",
        "IF \"a\" THEN BEEP 1",
        "IF $A THEN END",
        "IF #A THEN IF $B EI \"x\" THEN GOTO L\n:L",
        "IF ISOPEN \"Calc\" THEN BEEP 1",
        "IF XPOS > 5 THEN BEEP 1",
        "IF $A EQ TIME THEN BEEP 1",
        "IF GETDIRECTORY EI \"C:\\\" THEN BEEP 1",
        "WAIT UNTIL \"Calc\" OPENS",
        "WAIT",
        "ONERR 1\nBEEP 1",
        "CALL \"anything.qvr\"",  // no lookup was asked for
        "SENDKEYS \"//{ENTER}/a/s{F4}/e/c{END}/{\"",
        "ASK $A \"Go on?\" YESNO",
        "   ; a comment with \"one quote",
        "",
    };
    for (const char* text : accepted) EXPECT_EQ(Findings(text), "") << text;
}

// Lines and columns point at the statement as written: CR LF and lone LF end lines, a #! first
// line and tabs are read as the run reads them.
TEST(ScriptCheck, PlacesFindingsWhereTheyAreWritten) {
    EXPECT_EQ(Findings("#!/usr/bin/env quorvale\r\n\tMESAGE \"x\"\nBEEP 1\r\n  IF 1 THEN\t#A = \"t\""),
              "S:2:2: error: Unknown command \"MESAGE\" (did you mean MESSAGE?)\n"
              "S:4:18: error: #A holds a number, and \"t\" is a text\n");
}

// Given a (simulated) desktop, the keywords that read it have their kinds, and the command after
// a condition over them is checked; without one, such an IF is left to the run.
TEST(ScriptCheck, ReadsDesktopKeywordsFromTheDesktopItIsGiven) {
    const char* text =
        "IF ISOPEN \"Calc\" THEN MESAGE \"x\"\nIF $A EI TIME THEN BEPE 1\nIF XPOS > 5 GOTO Gone";
    SimDesktop desktop;
    CheckSettings settings;
    settings.desktop = &desktop;
    EXPECT_EQ(Findings(text, settings),
              "S:1:23: error: Unknown command \"MESAGE\" (did you mean MESSAGE?)\n"
              "S:2:20: error: Unknown command \"BEPE\" (did you mean BEEP?)\n"
              "S:3:18: error: no line defines the label \"Gone\" (a label line is :Gone)\n");
    EXPECT_EQ(Findings(text), "");
}

TEST(ScriptCheck, AsksTheCallerWhetherACalledScriptExists) {
    std::vector<std::string> asked;
    CheckSettings settings;
    settings.callTargetExists = [&asked](std::string_view name) {
        asked.emplace_back(name);
        return name == "THERE.QVR";
    };
    EXPECT_EQ(Findings("CALL \"THERE.QVR\"\nCALL \"GONE.QVR\"\nCALL 5", settings),
              "S:2:6: warning: CALL \"GONE.QVR\": no such file from here (the name is used as given, no .QVR "
              "added)\n"
              "S:3:6: error: argument 1 of CALL must be a text, not a number: CALL file\n");
    EXPECT_EQ(asked, (std::vector<std::string>{"THERE.QVR", "GONE.QVR"}));
}

// Each check starts afresh: what one text assigned or defined is nothing to the next.
TEST(ScriptCheck, KeepsNothingBetweenChecks) {
    const std::string text = "$A = \"x\"\nIF $A EQ 5 THEN GOTO Nowhere\n";
    const std::string first = Findings(text);
    EXPECT_NE(first, "");
    EXPECT_EQ(Findings(text), first);
    EXPECT_EQ(Findings(":Nowhere\nGOTO Nowhere"), "");
}

TEST(CommandSuggest, NamesTheNearestCommandOnlyWhenItIsNear) {
    struct Row {
        const char* word;
        const char* nearest;  // null: none
    } rows[] = {
        {"MESAGE", "MESSAGE"}, {"mesage", "MESSAGE"}, {"SENDKEY", "SENDKEYS"}, {"GOT", "GOTO"},
        {"DELET", "DELETE"},   {"XYZZYQ", nullptr},   {"", nullptr},           {"PREVCHILD", nullptr},
    };
    for (const Row& r : rows) {
        const char* got = NearestCommandWord(r.word);
        EXPECT_STREQ(got ? got : "(none)", r.nearest ? r.nearest : "(none)") << r.word;
    }
}

}  // namespace
}  // namespace qv
