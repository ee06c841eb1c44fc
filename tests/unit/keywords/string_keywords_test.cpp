// The string keywords through the string evaluator: prefix matching and where a keyword ends,
// the argument rules of the text keywords, and the values read from the platform.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/arg_text.h"
#include "core/parser.h"
#include "keywords/keyword_world.h"
#include "platform/virtual_keys.h"
#include "support/fresh_context.h"
#include "values/variables.h"

namespace qv {
namespace {

using test::KeywordWorld;
using test::TextOf;

// One row of a text table, read like the integer rows: result is the index where evaluation
// stopped, POS_END or a status. For TIME "x" it is 5, the opening quote, because no & joins the
// second string.
struct TextCase {
    const char* text;
    int result;         // position, POS_END or a status
    const char* value;  // meaningful when result is no status
};

// On failure TextOf returns "#" and the status number instead of a text, so the value is compared
// only in rows that expect success. The empty value in the failing rows is just a filler.
void CheckAll(Context& ctx, std::initializer_list<TextCase> cases) {
    for (const TextCase& c : cases) {
        int r = 0;
        std::string v = TextOf(ctx, c.text, &r);
        EXPECT_EQ(r, c.result) << c.text;
        if (!IsStatusResult(c.result)) EXPECT_EQ(v, c.value) << c.text;
    }
}

// A match takes in the rest of its word, so TIMEOUT is TIME with nothing left over, and DATE&"x"
// ends at the & without a blank. A keyword that fails after & does not fail the expression: "a" &
// CLIPBOARD keeps "a" and stops at index 6, where CLIPBOARD begins.
TEST(StringKeywordsTest, NamesMatchAsPrefixesAndEndAfterTheirWord) {
    KeywordWorld w("start 1994-03-06 14:05:09\n");
    CheckAll(*w, {
                     {"TIME", POS_END, "2:05:09 PM"},
                     {"TIMEOUT", POS_END, "2:05:09 PM"},
                     {"time", POS_END, "2:05:09 PM"},
                     {"TIME & \"!\"", POS_END, "2:05:09 PM!"},
                     {"DATE&\"x\"", POS_END, "03/06/94x"},
                     {"TIME \"x\"", 5, "2:05:09 PM"},
                     {"CPU, 5", 5, "80486"},
                     {"MIDDLE", ST_PARAMETER_ERROR, ""},
                     {"TIM", ST_PARAMETER_ERROR, ""},
                     {"CLIPBOARD", ST_PARAMETER_ERROR, ""},
                     {"\"a\" & CLIPBOARD", 6, "a"},
                 });
}

// The evaluator's failure does not reach the statement: the parser falls back to taking the word
// as it stands, so MESSAGE LEFT has the argument LEFT.
TEST(StringKeywordsTest, FailingKeywordBecomesABareWordInACommand) {
    KeywordWorld w;
    for (const char* word : {"MIDDLE", "CLIPBOARD", "LEFT"}) {
        std::string line = std::string("MESSAGE ") + word;
        CommandRecord rec;
        // These two are assertions because argument 0 of the record is read below, which makes
        // sense only after a successful parse that found one argument.
        ASSERT_EQ(ParseStatement(*w, line.c_str(), rec), ST_OK) << line;
        ASSERT_EQ(rec.argCount, 1) << line;
        EXPECT_EQ(rec.kind[0], ARG_WORD) << line;
        Text name;
        EXPECT_TRUE(ReadArgText(*w, rec, 0, name));
        EXPECT_EQ(name.view(), word);
    }
}

// Arguments may be parted by a comma or just a blank, and MID counts from 1. An & before the count
// belongs to the source text, while an & after it joins the finished result: LEFT "abc", 2 & "x"
// cuts to "ab" first and gives "abx". Errors inside an argument, such as 1 / 0 or an open bracket,
// all come out as ST_PARAMETER_ERROR, unlike with LENGTH.
TEST(StringKeywordsTest, LeftRightAndMidArguments) {
    KeywordWorld w;
    StoreString(*w, VT_STRING, 0, "abcdef");  // $A
    CheckAll(*w, {
                     {"LEFT \"abcdef\", 3", POS_END, "abc"},
                     {"RIGHT \"abcdef\" 2", POS_END, "ef"},
                     {"LEFT \"abc\", 10", POS_END, "abc"},
                     {"LEFT \"abc\", 0", POS_END, ""},
                     {"RIGHT \"abc\", 3", POS_END, "abc"},
                     {"LEFT $A,2", POS_END, "ab"},
                     {"LEFT$A 1+1", POS_END, "ab"},
                     {"RIGHT $A, (1 + 2) * 1", POS_END, "def"},
                     {"MID \"abcdef\", 2, 3", POS_END, "bcd"},
                     {"MID \"abcdef\", 2, 4", POS_END, "bcde"},
                     {"MID \"abcdef\", 5, 10", POS_END, "ef"},
                     {"MID \"abcdef\", 7, 1", POS_END, ""},
                     {"MID $A 1 6", POS_END, "abcdef"},
                     {"LEFT \"ab\" & \"cd\", 3", POS_END, "abc"},
                     {"LEFT \"abc\", 2 & \"x\"", POS_END, "abx"},
                     {"MID \"abcdef\", 2, 1 & RIGHT \"xyz\", 1", POS_END, "bz"},
                     {"LEFT \"abc\", 2 \"x\"", 14, "ab"},
                     {"LEFT \"abc\"", ST_PARAMETER_ERROR, ""},
                     {"LEFT", ST_PARAMETER_ERROR, ""},
                     {"LEFT \"abc\",", ST_PARAMETER_ERROR, ""},
                     {"LEFT 5, 1", ST_PARAMETER_ERROR, ""},
                     {"MID \"abcdef\", 2", ST_PARAMETER_ERROR, ""},
                     {"MID \"abcdef\"", ST_PARAMETER_ERROR, ""},
                     {"LEFT \"abc\", \"x\"", ST_PARAMETER_ERROR, ""},
                     {"LEFT \"abc\", 1 / 0", ST_PARAMETER_ERROR, ""},
                     {"LEFT $[5, 1", ST_PARAMETER_ERROR, ""},
                     {"MID \"abc\", #[1, 1", ST_PARAMETER_ERROR, ""},
                 });
}

// Counts and positions keep only their low 16 bits, read as signed: 65538 becomes 2, while 32768
// becomes -32768 and takes nothing. A MID start below 1 is treated as 1 without shortening the
// count, so 0, 2 gives "ab". The row 6, 32767 has a start and count whose sum does not fit in 16
// bits, and must still give just "f".
TEST(StringKeywordsTest, CountsAreSigned16BitAndNeverReachOutsideTheText) {
    KeywordWorld w;
    // Variables are numbered from A = 0, so N is 13. In the last row below, 3, -1 is taken as the
    // start 3 - 1, which leaves no count and fails; brackets around -1 keep it a separate
    // argument.
    StoreNumber(*w, VT_INT, 13, -1);  // #N; after a number, ", -1" would read as a subtraction
    CheckAll(*w, {
                     {"LEFT \"abc\", -1", POS_END, ""},
                     {"RIGHT \"abc\", -32768", POS_END, ""},
                     {"LEFT \"abc\", 65538", POS_END, "ab"},
                     {"RIGHT \"abc\", 65535", POS_END, ""},
                     {"LEFT \"abc\", 32768", POS_END, ""},
                     {"RIGHT \"abc\", 32767", POS_END, "abc"},
                     {"MID \"abcdef\", 0, 2", POS_END, "ab"},
                     {"MID \"abcdef\", -3, 2", POS_END, "ab"},
                     {"MID \"abcdef\", 2, #N", POS_END, ""},
                     {"MID \"abcdef\", 65537, 2", POS_END, "ab"},
                     {"MID \"abcdef\", 32767, 2", POS_END, ""},
                     {"MID \"\", 1, 1", POS_END, ""},
                     {"MID \"abcdef\", 6, 32767", POS_END, "f"},
                     {"MID \"abcdef\", 3, (-1)", POS_END, ""},
                     {"MID \"abcdef\", 3, -1", ST_PARAMETER_ERROR, ""},
                 });
}

// ANSI takes -1 to 255. -1 gives the character 0xFF and 0 gives an empty text. Larger numbers are
// refused, not wrapped: 65601 is 65536 + 65 and still does not give "A". Case conversion also
// covers accented ANSI letters, such as 0xE9 to 0xC9.
TEST(StringKeywordsTest, AnsiAndCaseConversion) {
    KeywordWorld w;
    CheckAll(*w, {
                     {"ANSI 65", POS_END, "A"},
                     {"ANSI 0", POS_END, ""},
                     {"ANSI -1", POS_END, "\xFF"},
                     {"ANSI 233", POS_END, "\xE9"},
                     {"ANSI 64 + 2 & \"x\"", POS_END, "Bx"},
                     {"ANSI 256", ST_PARAMETER_ERROR, ""},
                     {"ANSI -2", ST_PARAMETER_ERROR, ""},
                     {"ANSI 65601", ST_PARAMETER_ERROR, ""},
                     {"ANSI", ST_PARAMETER_ERROR, ""},
                     {"ANSI \"A\"", ST_PARAMETER_ERROR, ""},
                     {"UPPERCASE \"abc \xE9t\xE9\"", POS_END, "ABC \xC9T\xC9"},
                     {"LOWERCASE \"ABC \xC0\x8A\"", POS_END, "abc \xE0\x9A"},
                     {"UPPERCASE \"a\" & \"b\"", POS_END, "AB"},
                     {"UPPERCASE", ST_PARAMETER_ERROR, ""},
                     {"LOWERCASE 5", ST_PARAMETER_ERROR, ""},
                 });
}

TEST(StringKeywordsTest, TimeIsTwelveHourAndDateIsMonthDayYear) {
    struct ClockCase {
        const char* start;
        const char* time;
        const char* date;
    };
    // The rows sit on the edges of the 12-hour clock: hour 0 is 12 AM, 12 is 12 PM and 13 is 1 PM.
    // The hour has no leading zero, but minutes, seconds and each part of the date do, so the year
    // 2000 shows as 00.
    const ClockCase cases[] = {
        {"1994-03-06 14:05:09", "2:05:09 PM", "03/06/94"},
        {"1994-03-06 00:05:09", "12:05:09 AM", "03/06/94"},
        {"1994-03-06 12:05:09", "12:05:09 PM", "03/06/94"},
        {"1994-03-06 13:00:00", "1:00:00 PM", "03/06/94"},
        {"1999-12-31 23:59:59", "11:59:59 PM", "12/31/99"},
        {"2000-01-01 09:05:07", "9:05:07 AM", "01/01/00"},
    };
    for (const ClockCase& c : cases) {
        // The clock is set by the scenario, so each row needs a desktop of its own.
        KeywordWorld w(std::string("start ") + c.start + "\n");
        CheckAll(*w, {{"TIME", POS_END, c.time}, {"DATE", POS_END, c.date}});
    }
}

TEST(StringKeywordsTest, ProcessorAndModeFromTheModeFlags) {
    struct ModeCase {
        const char* scene;
        const char* cpu;
        const char* mode;
    };
    // Processor and mode are set independently: the 186 row names no mode and keeps the default,
    // 386 Enhanced.
    const ModeCase cases[] = {
        {"", "80486", "386 Enhanced mode"},
        {"cpu 386\nmode standard\n", "80386", "Standard mode"},
        {"cpu 286\nmode real\n", "80286", "Real mode"},
        {"cpu 186\n", "80186", "386 Enhanced mode"},
        {"cpu 86\nmode real\n", "8086", "Real mode"},
    };
    for (const ModeCase& c : cases) {
        KeywordWorld w(c.scene);
        CheckAll(*w, {{"CPU", POS_END, c.cpu}, {"MODE", POS_END, c.mode}});
    }
}

// LEDS is always three characters, for Caps Lock, Num Lock and Scroll Lock in that order, with a
// blank for a light that is off. A script can therefore test a light by its position.
TEST(StringKeywordsTest, KeyboardLights) {
    struct LightCase {
        std::initializer_list<std::uint8_t> toggled;
        const char* leds;
    };
    const LightCase cases[] = {
        {{}, "   "},
        {{VK_NUMLOCK}, " N "},
        {{VK_CAPITAL, VK_SCROLL}, "C S"},
        {{VK_CAPITAL, VK_NUMLOCK, VK_SCROLL}, "CNS"},
    };
    for (const LightCase& c : cases) {
        KeywordWorld w;
        KeyboardState keys{};
        keys[VK_NUMLOCK] = kKeyDown;  // held down but not toggled: off
        // The toggle bit is added with |= so that Num Lock also keeps its held bit. The rows then
        // show that only the toggle bit decides the light.
        for (std::uint8_t vk : c.toggled) keys[vk] |= kKeyToggled;
        w.desktop->SetKeyboardState(keys);
        CheckAll(*w, {{"LEDS", POS_END, c.leds}});
    }
}

TEST(StringKeywordsTest, WindowTitles) {
    // Report is there so that a wrong pick would show. ACTIVEWINDOW must follow the window named
    // active, and ACTIVECHILD the text of the child that has the focus.
    KeywordWorld w(
        "window n title=\"Notes\"\n"
        "window f parent=n class=\"Edit\" title=\"typed text\"\n"
        "window r title=\"Report\"\n"
        "active n\nfocus f\n");
    CheckAll(*w, {{"ACTIVEWINDOW", POS_END, "Notes"},
                  {"ACTIVECHILD", POS_END, "typed text"},
                  {"ACTIVEWINDOW & \"!\"", POS_END, "Notes!"}});
    // Without windows both keywords succeed with an empty text, so a script gets no error from
    // them.
    KeywordWorld none;
    CheckAll(*none, {{"ACTIVEWINDOW", POS_END, ""}, {"ACTIVECHILD", POS_END, ""}});
}

TEST(StringKeywordsTest, CommandLineAndDirectories) {
    KeywordWorld w;
    w->run.commandLine.assign("JOB.QVR one two");
    // The folder has to exist on the mapped drive before the change of directory. GETDIRECTORY
    // then gives the path with the drive letter and in the case used here.
    w.folder.MakeDir("Work/Deep");
    ASSERT_EQ(w.dos.ChangeDirectory("\\Work\\Deep"), DOS_OK);
    CheckAll(*w, {
                     {"PARAMETERS", POS_END, "JOB.QVR one two"},
                     {"GETDIRECTORY", POS_END, "C:\\Work\\Deep"},
                     {"WINDIRECTORY", POS_END, "C:\\WIN"},
                     {"SYSDIRECTORY", POS_END, "C:\\WIN\\SYSTEM"},
                 });
}

TEST(StringKeywordsTest, TempFileNameReservesANameAndLeavesNoFile) {
    KeywordWorld w;
    std::string name = TextOf(*w, "TEMPFILENAME");
    // Checked with an assertion because the substr below needs a name of at least four characters.
    ASSERT_EQ(name.rfind("C:\\TMP\\~QVR", 0), 0u) << name;
    // The 0000 only stands for four characters: the test fixes the length of the name, not its
    // digits, which may differ from run to run.
    EXPECT_EQ(name.size(), std::string("C:\\TMP\\~QVR0000.TMP").size()) << name;
    EXPECT_EQ(name.substr(name.size() - 4), ".TMP");
    // The keyword gives back just a name, so the folder must still be empty and the script creates
    // the file itself.
    EXPECT_TRUE(std::filesystem::is_empty(w.folder / "TMP"));
}

// This context is not a KeywordWorld, which would connect a desktop, DOS and profiles. Keywords
// that need such a service fail with a status a script can see, while PARAMETERS reads the run's
// own state and gives an empty text.
TEST(StringKeywordsTest, ServicesThatAreMissingFailInsteadOfGuessing) {
    test::FreshContext fc;
    CheckAll(*fc, {
                      {"TIME", ST_PARAMETER_ERROR, ""},
                      {"GETDIRECTORY", ST_PARAMETER_ERROR, ""},
                      {"WINDIRECTORY", ST_PARAMETER_ERROR, ""},
                      {"TEMPFILENAME", ST_PARAMETER_ERROR, ""},
                      {"PARAMETERS", POS_END, ""},
                  });
}

}  // namespace
}  // namespace qv
