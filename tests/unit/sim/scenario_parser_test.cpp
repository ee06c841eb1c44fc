// The scenario format: what a well-formed scenario sets, and malformed lines refused by number.
#include <gtest/gtest.h>

#include "platform/message_box.h"
#include "platform/sim/scenario_parser.h"
#include "platform/virtual_keys.h"

namespace qv {
namespace {

// Feeds scenario text to ParseScenario and looks at which side of the result variant comes back: a
// filled Scenario, or a ScenarioError with a line number and a reason. One long scenario checks
// the fields that the directives set. Two tables of bad input go through the shared helper
// ExpectRefused, which compares the line and part of the reason. The remaining tests cover nested
// menus, screenshot events and a file that cannot be opened.
TEST(ScenarioParser, ReadsEveryDirective) {
    const ScenarioResult r = ParseScenario(R"(# a comment
  ; another comment
start 2000-01-01 00:05:09
uptime 1000
screen 800 600
windows 3.11
dos 5.00
cpu 386
mode standard
mmsystem no
service yes
clipboard "line 1\nline \"2\"\\"
window pad class="Notepad" title="Notepad - A.TXT" rect=1,2,301,202 state=maximized
window edit parent=pad class="Edit" id=15
window box class="tty" title="MS-DOS Prompt" dos hidden owner=pad
menu pad "&File" 1="&New" 0="-" 2="E&xit"
active pad
focus edit
program CALC.EXE class="SciCalc" title="Calculator"
answer Yes no CANCEL
dialog OK "typed text" "second"
key "a" "A" Shift+F1 Ctrl+Alt+"c" Enter 0x70
at 2500 open late class="Late" title="Late"
at 1500 title pad "Notepad - B.TXT"
at 1500 break
)");
    // The message after << is evaluated only when the assertion fails, so std::get<ScenarioError>
    // does not throw on a good parse.
    ASSERT_TRUE(std::holds_alternative<Scenario>(r)) << std::get<ScenarioError>(r).Describe();
    const Scenario& s = std::get<Scenario>(r);
    EXPECT_EQ(s.start.year, 2000);
    EXPECT_EQ(s.start.second, 9);
    EXPECT_EQ(s.uptimeMs, 1000u);
    EXPECT_EQ(s.screenWidth, 800);
    // The minor version is the two digits after the point read as a whole number, 11 for 3.11.
    // That is why the refusal table below rejects 3.1.
    EXPECT_EQ(s.version.windowsMinor, 11);
    EXPECT_EQ(s.version.dosMajor, 5);
    // The cpu and mode directives both end up in this one word: 386 gives the processor flag,
    // standard gives the other two.
    EXPECT_EQ(s.winFlags, std::uint32_t{WF_CPU386 | WF_STANDARD | WF_PMODE});
    EXPECT_FALSE(s.multimedia);
    EXPECT_TRUE(s.systemService);
    // The escapes are already resolved here: \n is a real line break, and the escaped quotes and
    // backslash are single characters.
    EXPECT_EQ(s.clipboardText, "line 1\nline \"2\"\\");
    ASSERT_EQ(s.windows.size(), 3u);
    EXPECT_EQ(s.windows[0].rect, (Rect{1, 2, 301, 202}));
    EXPECT_EQ(s.windows[0].state, ShowState::Maximized);
    // The scenario wrote parent=pad; names are kept in upper case, which is how later lines can
    // refer to them in any case.
    EXPECT_EQ(s.windows[1].parent, "PAD");
    EXPECT_TRUE(s.windows[2].dos && s.windows[2].hidden);
    ASSERT_EQ(s.windows[0].menu.size(), 1u);
    // The separator written as 0="-" takes a place in the list, so Exit is at index 2, not 1.
    EXPECT_EQ(s.windows[0].menu[0].items[2].id, 2);
    EXPECT_EQ(s.programs.at(0).window.title, "Calculator");
    ASSERT_EQ(s.boxAnswers.size(), 3u);
    EXPECT_EQ(s.boxAnswers[0].button, IDYES);
    EXPECT_EQ(s.boxAnswers[2].button, IDCANCEL);
    EXPECT_EQ(s.boxAnswers[2].line, 20) << "each answer knows its line, for the error when it fits no box";
    EXPECT_EQ(s.dialogAnswers.at(0).line, 21);
    EXPECT_EQ(s.dialogAnswers.at(0).texts.at(1), "second");
    // Six keys from one line, in the order written: a modifier prefix and the key after it make
    // one entry.
    ASSERT_EQ(s.keys.size(), 6u);
    EXPECT_TRUE(s.keys[1].shift);
    EXPECT_EQ(s.keys[2].vk, VK_F1);
    EXPECT_TRUE(s.keys[3].ctrl && s.keys[3].alt && s.keys[3].vk == 'C');
    EXPECT_EQ(s.keys[0].scan, 0x1E);
    // A bare hexadecimal number is taken as the virtual key itself.
    EXPECT_EQ(s.keys[5].vk, 0x70);
    ASSERT_EQ(s.events.size(), 3u);
    // The scenario lists the event for 2500 first, then two for 1500. Sorting moves the later one
    // to the end, and stability keeps title before break, as written.
    EXPECT_EQ(s.events[0].action, ScenarioAction::Title) << "events sorted by moment, stable";
    EXPECT_EQ(s.events[1].action, ScenarioAction::Break);
    EXPECT_EQ(s.events[2].opened.title, "Late");
}

// A scenario that must be refused, the line named and a piece of the reason.
struct Row {
    const char* text;
    int line;
    // Matched anywhere inside the reported reason, so the rest of the wording may change without
    // breaking the row.
    const char* reason;
};

// Takes the table by reference to an array so that N is deduced and the loop knows its length. The
// ASSERT inside returns from this helper, not from the test that called it, and skips the rows
// that follow.
template <std::size_t N>
void ExpectRefused(const Row (&rows)[N]) {
    for (const Row& r : rows) {
        const ScenarioResult res = ParseScenario(r.text);
        ASSERT_TRUE(std::holds_alternative<ScenarioError>(res)) << r.text;
        const ScenarioError& e = std::get<ScenarioError>(res);
        EXPECT_EQ(e.line, r.line) << r.text;
        EXPECT_NE(e.reason.find(r.reason), std::string::npos) << r.text << " -> " << e.reason;
        // rfind with position 0 can match only at the very start, so this checks that the
        // description begins with the line prefix.
        EXPECT_EQ(e.Describe().rfind("scenario line " + std::to_string(r.line) + ": ", 0), 0u);
    }
}

TEST(ScenarioParser, RefusesMalformedLinesWithTheirNumber) {
    // Rows that need context declare it on earlier lines, and the expected number is that of the
    // faulty line. In a menu path the outer pop-ups must already exist and only the last one may
    // be new: "&F" "&R" "&S" fails because "&R" was not made inside "&F".
    const Row rows[] = {
        {"bogus 1", 1, "unknown directive"},
        {"; ok\n\nscreen 640", 3, "needs more values"},
        {"screen 640 0", 1, "screen height"},
        {"screen 640 480 9", 1, "unexpected"},
        {"uptime 5 6", 1, "unexpected"},
        {"start 1994-02-30 10:00:00", 1, "no such date"},
        {"start 1994-03-06 25:00:00", 1, "hour"},
        {"clipboard \"open", 1, "not closed"},
        {"clipboard \"bad \\q\"", 1, "unknown escape"},
        {"clipboard text", 1, "quoted text"},
        {"window a\nwindow A", 2, "already"},
        {"window a rect=10,10,5,20", 1, "rectangle"},
        {"window a state=tiny", 1, "state is"},
        {"window a colour=red", 1, "unknown field"},
        {"window a parent=b", 1, "no window is named"},
        {"answer Maybe", 1, "not a button"},
        {"key Hyper+\"a\"", 1, "unknown key"},
        {"key \"ab\"", 1, "unknown key"},
        {"at soon break", 1, "the moment"},
        {"window a\nat 10 explode a", 2, "unknown event"},
        {"at 10 close ghost", 1, "no window is named"},
        {"mmsystem maybe", 1, "yes or no"},
        {"cpu 586", 1, "processor"},
        {"windows 3.1", 1, "MAJOR.MM"},
        {"menu nobody \"&File\"", 1, "no window is named"},
        {"window a\nmenu a \"&File\" \"&Recent\" 1=\"x\"", 2, "no pop-up \"&File\""},
        {"window a\nmenu a \"&F\"\nmenu a \"&F\" \"&R\" \"&S\"", 3, "no pop-up \"&R\" in \"&F\""},
        {"window a\nmenu a \"&F\" 1=\"x\" checked", 2, "grayed or disabled"},
        {"window a\nmenu a 1=\"x\"", 2, "menu NAME"},
        {"window a\nwindow b parent=a state=minimized", 2, "MDI client"},
        {"at 5 screenshot shot.png", 1, "quoted text"},
        {"at 5 screenshot \"\"", 1, "file name"},
        {"at 5 screenshot \"a.png\" \"b.png\"", 1, "unexpected"},
    };
    ExpectRefused(rows);
}

// Numbers too large for any field are refused, never wrapped into range (F4294967297 once read
// as F1) nor overflowed.
TEST(ScenarioParser, RefusesNumbersOutOfRange) {
    // Many values sit just past a limit or would wrap to a valid one. 4294967297 is 2^32 + 1 and
    // would become 1 in 32 bits; 1099511627777 is 2^40 + 1 and would do the same. 32768 is one
    // more than a signed 16-bit number holds, and 0x100 does not fit the byte of a virtual key.
    // The strings of 23 nines are too long even for 64 bits.
    const Row rows[] = {
        {"key F2147483648", 1, "unknown key"},
        {"key F4294967297", 1, "unknown key"},
        {"; keys\nkey F25", 2, "unknown key"},
        {"key F0", 1, "unknown key"},
        {"key 0x100", 1, "unknown key"},
        {"uptime 4294967296", 1, "the uptime"},
        {"uptime 99999999999999999999999", 1, "the uptime"},
        {"uptime -1", 1, "the uptime"},
        {"screen 32768 480", 1, "screen width"},
        {"at 1099511627777 break", 1, "the moment"},
        {"at 99999999999999999999999 break", 1, "the moment"},
        {"window a id=65536", 1, "control id"},
        {"window a rect=0,0,32768,10", 1, "rectangle edge"},
        {"window a\nmenu a \"&File\" 65535=\"x\"", 2, "menu item id"},
        {"windows 256.00", 1, "major version"},
        {"start 1994-03-06 10:60:00", 1, "minute"},
    };
    ExpectRefused(rows);
}

TEST(ScenarioParser, MenusNestPopupsAndMarkItems) {
    const ScenarioResult r = ParseScenario(
        "window a\n"
        "menu a \"&File\" 1=\"&New\" 0=\"-\" 2=\"&Open\" grayed\n"
        "menu a \"&File\" \"&Recent\" disabled 11=\"A.TXT\"\n"
        "menu a \"&File\" \"&Recent\" \"&More\" 21=\"B.TXT\" disabled\n"
        "program CALC.EXE\n"
        "menu calc.exe \"&View\" 5=\"&Big\"\n");
    ASSERT_TRUE(std::holds_alternative<Scenario>(r)) << std::get<ScenarioError>(r).Describe();
    const Scenario& s = std::get<Scenario>(r);
    ASSERT_EQ(s.windows[0].menu.size(), 1u) << "a nested pop-up joins the pop-up it names";
    const std::vector<ScenarioMenuItem>& file = s.windows[0].menu[0].items;
    // New, the separator, Open and the Recent pop-up make four. The More pop-up is not among them,
    // because its path puts it inside Recent.
    ASSERT_EQ(file.size(), 4u);
    EXPECT_EQ(file[2].state, MF_GRAYED);
    EXPECT_TRUE(file[3].popup);
    EXPECT_EQ(file[3].state, MF_DISABLED) << "a word before any item marks the pop-up";
    ASSERT_EQ(file[3].items.size(), 2u);
    EXPECT_EQ(file[3].items[0].id, 11);
    EXPECT_TRUE(file[3].items[1].popup);
    // Here the word follows item 21, so it marks that item and not the pop-up around it.
    EXPECT_EQ(file[3].items[1].items.at(0).state, MF_DISABLED);
    // A menu line can name a program as well as a window, again in any case: calc.exe finds
    // CALC.EXE, and the menu goes to the window the program will open.
    EXPECT_EQ(s.programs.at(0).window.menu.at(0).items.at(0).id, 5);
}

TEST(ScenarioParser, ReadsScreenshotMoments) {
    const ScenarioResult r =
        ParseScenario("at 40 screenshot \"late.png\"\nat 5 SCREENSHOT \"pics/early shot.png\"\n");
    ASSERT_TRUE(std::holds_alternative<Scenario>(r));
    const Scenario& s = std::get<Scenario>(r);
    ASSERT_EQ(s.events.size(), 2u);
    EXPECT_EQ(s.events[0].action, ScenarioAction::Screenshot);
    // Written second but due first. The directive word is accepted in capitals, while the quoted
    // file name keeps its case and its space.
    EXPECT_EQ(s.events[0].at, 5u);
    EXPECT_EQ(s.events[0].text, "pics/early shot.png");
    EXPECT_EQ(s.events[1].text, "late.png");
}

TEST(ScenarioParser, AMissingFileIsAnErrorWithoutALine) {
    const ScenarioResult r = LoadScenarioFile("/nonexistent/dir/x.scn");
    ASSERT_TRUE(std::holds_alternative<ScenarioError>(r));
    // Lines count from 1, so 0 can mean that no line is to blame.
    EXPECT_EQ(std::get<ScenarioError>(r).line, 0);
}

}  // namespace
}  // namespace qv
