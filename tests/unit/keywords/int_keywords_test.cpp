// The integer keywords through the integer evaluator: prefix matching, the string argument of
// LENGTH, ISOPEN and GETATTR, and the values read from a simulated desktop.
#include <gtest/gtest.h>

#include "dos/dos_attributes.h"
#include "keywords/keyword_world.h"
#include "support/sim_context.h"
#include "values/variables.h"

namespace qv {
namespace {

using test::IntOf;
using test::KeywordWorld;

// One row of a test table: text goes through IntOf, and result is the index where the evaluator
// stopped, or POS_END when it used the whole text. In "HOUR 5" the keyword gives 14 and evaluation
// stops at index 5, on the digit after the blank.
struct IntCase {
    const char* text;
    int result;          // position, POS_END or a status
    std::int32_t value;  // meaningful when result is no status
};

// Runs the rows in order against one context. The value is skipped when a status is expected,
// because IntOf then returns the status itself in place of a value. The text is added to both
// messages, since it alone tells which row failed.
void CheckAll(Context& ctx, std::initializer_list<IntCase> cases) {
    for (const IntCase& c : cases) {
        int r = 0;
        std::int32_t v = IntOf(ctx, c.text, &r);
        EXPECT_EQ(r, c.result) << c.text;
        if (!IsStatusResult(c.result)) EXPECT_EQ(v, c.value) << c.text;
    }
}

// Each clock and calendar field has its own number (14, 5, 9, 6, 3, 1994), so a keyword that read
// the wrong field would show.
constexpr const char* kClockScene = "start 1994-03-06 14:05:09\n";

// A longer word still matches when it begins with a keyword's name: DAYLIGHT reads as DAY and
// gives 6. A shorter one such as HOU does not. A comma after the value is passed over like a
// blank, so "MINUTES, 7" stops at index 9, on the 7.
TEST(IntKeywordsTest, NamesMatchAsPrefixesInAnyCase) {
    KeywordWorld w(kClockScene);
    CheckAll(*w, {
                     {"HOURS", POS_END, 14},
                     {"Hour", POS_END, 14},
                     {"hour", POS_END, 14},
                     {"-HOUR", POS_END, -14},
                     {"- HOUR", POS_END, -14},
                     {"HOURS + 1", POS_END, 15},
                     {"HOUR*2", POS_END, 28},
                     {"HOUR 5", 5, 14},
                     {"MINUTES, 7", 9, 5},
                     {"DAYLIGHT", POS_END, 6},
                     {"YEARS - 1994", POS_END, 0},
                     {"HOU", ST_PARAMETER_ERROR, 0},
                     {"ISMAXIMAL", POS_END, 0},
                     {"NOSUCH", ST_PARAMETER_ERROR, 0},
                 });
}

TEST(IntKeywordsTest, ClockAndCalendar) {
    KeywordWorld w(kClockScene);
    CheckAll(*w, {
                     {"HOUR", POS_END, 14},
                     {"MINUTES", POS_END, 5},
                     {"SECONDS", POS_END, 9},
                     {"WEEKDAY", POS_END, 0},
                     {"DAY", POS_END, 6},
                     {"MONTH", POS_END, 3},
                     {"YEAR", POS_END, 1994},
                 });
    // 1 January 2000 was a Saturday, which is 6 when Sunday is 0, so the two dates cover both ends
    // of the WEEKDAY range.
    KeywordWorld later("start 2000-01-01 00:00:00\n");
    CheckAll(*later, {{"WEEKDAY", POS_END, 6}, {"YEAR", POS_END, 2000}, {"HOUR", POS_END, 0}});
}

TEST(IntKeywordsTest, ActiveWindowGeometryAndState) {
    // Both edges count in the size: WIDTH is 110 - 10 + 1 = 101 and HEIGHT is 220 - 20 + 1 = 201.
    KeywordWorld normal("window a title=\"A\" rect=10,20,110,220\n");
    CheckAll(*normal, {
                          {"XPOS", POS_END, 10},
                          {"YPOS", POS_END, 20},
                          {"WIDTH", POS_END, 101},
                          {"HEIGHT", POS_END, 201},
                          {"ISWIN", POS_END, 1},
                          {"ISMIN", POS_END, 0},
                          {"ISMAX", POS_END, 0},
                      });
    // A maximized window reaches past the screen on both sides. From -4 to 804 with both edges
    // counted gives a WIDTH of 809 on a screen 800 wide.
    KeywordWorld maximized("screen 800 600\nwindow a title=\"A\" state=maximized\n");
    CheckAll(*maximized, {
                             {"ISMAX", POS_END, 1},
                             {"ISWIN", POS_END, 0},
                             {"ISMIN", POS_END, 0},
                             {"XPOS", POS_END, -4},
                             {"WIDTH", POS_END, 809},
                             {"SCRW", POS_END, 800},
                             {"SCRH", POS_END, 600},
                         });
    // These keywords report on the active window, so the scenario names the minimized one as
    // active.
    KeywordWorld minimized("window a title=\"A\" state=minimized\nactive a\n");
    CheckAll(*minimized, {{"ISMIN", POS_END, 1}, {"ISWIN", POS_END, 0}, {"ISMAX", POS_END, 0}});
}

TEST(IntKeywordsTest, NoActiveWindowGivesZeroes) {
    KeywordWorld w;
    // The zeroes below mean something only if no window is active, so this is checked first. All
    // three state keywords are 0 here, which means ISWIN = 0 alone does not prove that a window is
    // minimized or maximized.
    ASSERT_EQ(w.desktop->GetActiveWindow(), 0);
    CheckAll(*w, {
                     {"ISMIN", POS_END, 0},
                     {"ISWIN", POS_END, 0},
                     {"ISMAX", POS_END, 0},
                     {"XPOS", POS_END, 0},
                     {"YPOS", POS_END, 0},
                     {"WIDTH", POS_END, 0},
                     {"HEIGHT", POS_END, 0},
                 });
}

TEST(IntKeywordsTest, VersionsTasksAndCounters) {
    KeywordWorld w("windows 3.11\ndos 5.00\nwindow a title=\"A\"\nwindow b title=\"B\"\n");
    // The run's fields are set directly to four different numbers, so each keyword must read its
    // own field and no script has to produce them.
    w->run.LastFileCount = 3;
    w->run.LastLineCount = 4;
    w->run.errorValue = 520;
    w->run.errorLine = 7;
    CheckAll(*w, {
                     {"QVRVER", POS_END, 131},
                     {"WINVER", POS_END, 311},
                     {"DOSVER", POS_END, 500},
                     {"NUMAPPS", POS_END, 2},
                     {"FILES", POS_END, 3},
                     {"LINES", POS_END, 4},
                     {"ERRVAL", POS_END, 520},
                     {"ERRLINE", POS_END, 7},
                 });
    // With an empty scenario the versions come from the simulated desktop's defaults. A version is
    // major * 100 + minor, so 310 is 3.10.
    KeywordWorld defaults;
    CheckAll(*defaults, {{"WINVER", POS_END, 310}, {"DOSVER", POS_END, 620}, {"NUMAPPS", POS_END, 0}});
}

// LENGTH joins the whole & chain before it measures, then hands a number back to the arithmetic:
// "abc" * 2 is 3 * 2 = 6. A missing or numeric argument is a parameter error, but an error inside
// the argument keeps its own status, as the open bracket in $[5 does.
TEST(IntKeywordsTest, LengthTakesAWholeChainAndLetsAnOperatorFollow) {
    KeywordWorld w;
    StoreString(*w, VT_STRING, 0, "hello");  // $A
    CheckAll(*w, {
                     {"LENGTH \"\"", POS_END, 0},
                     {"LENGTH \"ab\" & \"cd\"", POS_END, 4},
                     {"LENGTH \"abc\" * 2", POS_END, 6},
                     {"LENGTH $A + 1", POS_END, 6},
                     {"LENGTH$A", POS_END, 5},
                     {"LENGTH \"ab\" 7", 12, 2},
                     {"2 + LENGTH \"abc\"", POS_END, 5},
                     {"LENGTH", ST_PARAMETER_ERROR, 0},
                     {"LENGTH   ", ST_PARAMETER_ERROR, 0},
                     {"LENGTH 5", ST_PARAMETER_ERROR, 0},
                     {"LENGTH $[5", ST_MISSING_BRACKET, 0},
                     {"LENGTH \"a\" / 0", ST_DIVIDE_BY_ZERO, 0},
                 });
}

// The text has to be the start of a title, in any case. "Report" finds "Report - Q1", but a text
// longer than the title finds nothing. Hidden windows count too. The result is a plain number, so
// "Report" + 1 gives 2.
TEST(IntKeywordsTest, IsOpenFollowsTheTitleLookup) {
    KeywordWorld w("window r title=\"Report - Q1\"\nwindow h title=\"Hidden one\" hidden\n");
    CheckAll(*w, {
                     {"ISOPEN \"Report\"", POS_END, 1},
                     {"ISOPEN \"report - q1\"", POS_END, 1},
                     {"ISOPEN \"Rep\" & \"ort\"", POS_END, 1},
                     {"ISOPEN \"Hidden\"", POS_END, 1},
                     {"ISOPEN \"Missing\"", POS_END, 0},
                     {"ISOPEN \"Report - Q1 and more\"", POS_END, 0},
                     {"ISOPEN \"Report\" + 1", POS_END, 2},
                     {"ISOPEN", ST_PARAMETER_ERROR, 0},
                     {"ISOPEN \"\"", POS_END, 1},  // an empty title matches the topmost window
                 });
}

// A name that can't be read gives the value -1, not a status, so the expression itself still
// succeeds. That covers a missing file, an empty name, an unmapped drive and wildcards, even where
// "*.TXT" would match files that exist.
TEST(IntKeywordsTest, GetAttrReadsTheDosAttributes) {
    KeywordWorld w;
    w.folder.Write("A.TXT", "x");
    w.folder.Write("PLAIN.TXT", "x");
    w.folder.MakeDir("DOCS");
    // Attributes are set outright so the expected numbers don't depend on how the files were
    // created. Read-only (1) plus archive (32) gives 33.
    ASSERT_EQ(w.dos.SetAttributes("C:\\A.TXT", kAttrReadOnly | kAttrArchive), DOS_OK);
    // With every attribute cleared an existing file gives 0, which must stay distinct from the -1
    // of a missing one.
    ASSERT_EQ(w.dos.SetAttributes("C:\\PLAIN.TXT", 0), DOS_OK);
    CheckAll(*w, {
                     {"GETATTR \"C:\\A.TXT\"", POS_END, 33},
                     {"GETATTR \"a.txt\"", POS_END, 33},
                     {"GETATTR \"PLAIN.TXT\"", POS_END, 0},
                     {"GETATTR \"DOCS\"", POS_END, 16},
                     {"GETATTR \"NONE.TXT\"", POS_END, -1},
                     {"GETATTR \"*.TXT\"", POS_END, -1},
                     {"GETATTR \"A.TX?\"", POS_END, -1},
                     {"GETATTR \"\"", POS_END, -1},
                     {"GETATTR \"Q:\\A.TXT\"", POS_END, -1},
                     {"GETATTR \"DOCS\" + 1", POS_END, 17},
                     {"GETATTR", ST_PARAMETER_ERROR, 0},
                 });
}

TEST(IntKeywordsTest, ASecondRunZeroesTheCountersButKeepsTheTrappedError) {
    test::SimContext sc;
    sc.Run("ONERR trap\n#Z = 0\n#A = 1 / #Z\nEND\n:trap\n");
    sc->run.LastFileCount = 3;  // as a COPY and a READFROM of that run would leave them
    sc->run.LastLineCount = 4;
    // The counters are non-zero before this run, so F=0 and L=0 can only come from the reset at
    // its start, while V and E must still hold the first run's error.
    sc.Run(
        "#F = FILES\n#L = LINES\n#V = ERRVAL\n#E = ERRLINE\n"
        "MESSAGE \"F=\" & $#F & \" L=\" & $#L & \" V=\" & $#V & \" E=\" & $#E\n");
    EXPECT_NE(sc.Transcript().find("text=\"F=0 L=0 V=514 E=3\""), std::string::npos) << sc.Transcript();
}

}  // namespace
}  // namespace qv
