// READFROM, WRITETO, MATCH, FILEFILL and TITLEFILL.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "files/files_world.h"
#include "support/case_name.h"

namespace qv {
namespace {

using test::FilesWorld;
using test::StatusCase;

// Tests the commands that move lists of strings between the string array and files, directory
// searches or window titles. A typical test marks elements with "old", runs a line through the
// parser and dispatcher, then compares the elements, the file bytes and the count in Lines(). The
// marks show where a command stopped writing. The status table covers refusals first; the tests
// after it cover line ends, ranges and the order of results.
class ListCommandStatusTest : public ::testing::TestWithParam<StatusCase> {};

TEST_P(ListCommandStatusTest, Reports) {
    FilesWorld w;
    w.c.Write("F.TXT", "f\r\n");
    // A marker value that no row may replace, whether its line is refused or has an empty range.
    w.ctx->run.LastLineCount = 77;
    EXPECT_EQ(w.Run(GetParam().line), GetParam().expected) << GetParam().line;
    EXPECT_EQ(w.c.Read("F.TXT"), "f\r\n");
    EXPECT_EQ(w.Lines(), 77) << "a refused command leaves LINES alone";
}

// A range of 5 to 2 is empty, not wrong: READFROM and WRITETO return ST_OK, leave the file alone
// and do not set LINES. The element number 70000 is refused, although 1000 and -1 are accepted and
// taken round the array in FillsOnlyTheRange.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListCommandStatusTest,
    ::testing::Values(
        StatusCase{"READFROM \"F.TXT\"", ST_MISSING_PARAM}, StatusCase{"READFROM \"\" 0", ST_EMPTY_STRING},
        StatusCase{"READFROM \"F.TXT\" 70000", ST_INVALID_PARAM},
        StatusCase{"READFROM 4 0", ST_INVALID_PARAM},
        StatusCase{"READFROM \"F.TXT\" 0 \"x\"", ST_INVALID_PARAM},
        StatusCase{"READFROM \"NOSUCH.TXT\" 0", ST_DOS_ERROR},
        StatusCase{"WRITETO \"X:\\O.TXT\" 0", ST_DOS_ERROR},
        StatusCase{"WRITETO \"NODIR\\O.TXT\" 0", ST_DOS_ERROR}, StatusCase{"WRITETO \"F.TXT\" 5 2", ST_OK},
        StatusCase{"READFROM \"F.TXT\" 5 2", ST_OK}, StatusCase{"MATCH \"*.TXT\"", ST_MISSING_PARAM},
        StatusCase{"MATCH \"*.TXT\" #A", ST_INVALID_PARAM}, StatusCase{"MATCH \"\" $A", ST_EMPTY_STRING},
        StatusCase{"TITLEFILL", ST_MISSING_PARAM}, StatusCase{"TITLEFILL \"x\"", ST_INVALID_PARAM},
        StatusCase{"TITLEFILL 0 70000", ST_INVALID_PARAM}, StatusCase{"FILEFILL \"*.*\"", ST_MISSING_PARAM},
        StatusCase{"FILEFILL 3 0", ST_INVALID_PARAM}),
    test::NameFromLine());

// The bytes of a file and the elements that reading it from $[0] must give. The test also looks at
// the element after the last one, so a case needs fewer than ten elements.
struct ReadCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> elements;  // $[0] onward
};

class ReadFromTest : public ::testing::TestWithParam<ReadCase> {};

// Line ends, the end of the file and 8-bit bytes; the element after the last one written keeps
// its value.
TEST_P(ReadFromTest, ReadsTheLines) {
    const ReadCase& c = GetParam();
    FilesWorld w;
    w.c.Write("F.TXT", c.bytes);
    for (int i = 0; i < 10; ++i) w.SetElement(i, "old");
    ASSERT_EQ(w.Run("READFROM \"F.TXT\" 0"), ST_OK);
    EXPECT_EQ(w.Lines(), static_cast<int>(c.elements.size()));
    for (std::size_t i = 0; i < c.elements.size(); ++i)
        EXPECT_EQ(w.Element(static_cast<int>(i)), c.elements[i]) << i;
    EXPECT_EQ(w.Element(static_cast<int>(c.elements.size())), "old");
}

// A final line end is followed by one more, empty element, so three ended lines give four elements
// and an empty file gives one. Ctrl-Z ends the file at once: "b" is the last element and no empty
// one follows. A CR without LF stays in the text. Of 300 characters the first 255 are kept and the
// other 45 are dropped, not carried over, so "z" is still element 1.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadFromTest,
    ::testing::Values(ReadCase{"FinalLineEnd", "a\r\nb\r\nc\r\n", {"a", "b", "c", ""}},
                      ReadCase{"NoFinalLineEnd", "a\r\nb\r\nc", {"a", "b", "c"}}, ReadCase{"Empty", "", {""}},
                      ReadCase{"LoneLf", "a\nb\r\n", {"a", "b", ""}},
                      ReadCase{"LoneCrIsACharacter", "a\rb\r\nc\r", {"a\rb", "c\r"}},
                      ReadCase{"CtrlZEndsTheFile", "a\r\nb\x1a\r\nc\r\n", {"a", "b"}},
                      ReadCase{"EightBit", "\xff\xe9t\xe9\r\n\xff", {"\xff\xe9t\xe9", "\xff"}},
                      ReadCase{
                          "LongLineIsCut", std::string(300, 'x') + "\r\nz", {std::string(255, 'x'), "z"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ReadFromTest, FillsOnlyTheRange) {
    FilesWorld w;
    std::string bytes;
    for (int i = 0; i < 20; ++i) bytes += "line" + std::to_string(i) + "\r\n";
    w.c.Write("F.TXT", bytes);
    w.SetElement(12, "old");
    // The file has 20 lines, but the range has room for two, so reading stops after line1.
    ASSERT_EQ(w.Run("READFROM \"F.TXT\" 10 11"), ST_OK);
    EXPECT_EQ(w.Element(10), "line0");
    EXPECT_EQ(w.Element(11), "line1");
    EXPECT_EQ(w.Element(12), "old");
    EXPECT_EQ(w.Lines(), 2);
    ASSERT_EQ(w.Run("READFROM \"F.TXT\" 1000 1000"), ST_OK);  // element 0
    EXPECT_EQ(w.Element(0), "line0");
    ASSERT_EQ(w.Run("READFROM \"F.TXT\" -1"), ST_OK);  // element 999
    EXPECT_EQ(w.Element(999), "line0");
    // Without an end number the range stops at element 999 and does not go round to 0, so one of
    // the 20 lines is stored.
    EXPECT_EQ(w.Lines(), 1);
}

TEST(WriteToTest, WritesEveryElementOfTheRange) {
    FilesWorld w;
    w.SetElement(0, "a");
    // The literal is split because \xffc would be read as a single hex escape. Element 1 is left
    // unset and must come out as an empty line.
    w.SetElement(2,
                 "\xff"
                 "c");
    w.c.Write("OUT.TXT", "a much longer old content\r\n");
    ASSERT_EQ(w.Run("WRITETO \"OUT.TXT\" 0 2"), ST_OK);
    EXPECT_EQ(w.c.Read("OUT.TXT"),
              "a\r\n\r\n\xff"
              "c\r\n");
    EXPECT_EQ(w.Lines(), 3);
    // What was written reads back the same.
    ASSERT_EQ(w.Run("READFROM \"OUT.TXT\" 10 12"), ST_OK);
    // By the rule for final line ends the file would give a fourth, empty element; the range of
    // three keeps it out.
    EXPECT_EQ(w.Element(10), "a");
    EXPECT_EQ(w.Element(11), "");
    EXPECT_EQ(w.Element(12),
              "\xff"
              "c");
}

TEST(WriteToTest, ReadOnlyFileIsLeftWhole) {
    FilesWorld w;
    w.c.Write("OUT.TXT", "precious");
    ASSERT_EQ(w.dos.SetAttributes("OUT.TXT", kAttrReadOnly), DOS_OK);
    EXPECT_EQ(w.Run("WRITETO \"OUT.TXT\" 0"), ST_DOS_ERROR);
    EXPECT_EQ(w.c.Read("OUT.TXT"), "precious");
    // A single entry shows that the refused write left no second file beside OUT.TXT.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(w.c.path()), {}), 1);
}

TEST(WriteToTest, EmptyRangeCreatesNothing) {
    FilesWorld w;
    ASSERT_EQ(w.Run("WRITETO \"OUT.TXT\" 5 2"), ST_OK);
    EXPECT_FALSE(w.c.Exists("OUT.TXT"));
}

// Four MATCHes over three files give the names and then the empty string; the next starts over.
TEST(MatchTest, WalksTheMatchesOneByOne) {
    FilesWorld w;
    for (const char* name : {"A.TXT", "B.TXT", "C.TXT", "D.DAT", "H.TXT"}) w.c.Write(name, "x");
    ASSERT_EQ(w.dos.SetAttributes("H.TXT", kAttrHidden), DOS_OK);
    // The steps differ in quotes, in letter case and in the variable they fill, yet they continue
    // the same search; a different pattern is what breaks it off. H.TXT is hidden and must not
    // turn up.
    const std::vector<std::pair<const char*, const char*>> steps = {
        {"MATCH \"*.TXT\" $F", "A.TXT"},
        {"MATCH \"*.txt\" $F", "B.TXT"},
        {"MATCH *.TXT $F", "C.TXT"},
        {"MATCH \"*.TXT\" $F", ""},
        {"MATCH \"*.TXT\" $[7]", "A.TXT"},
        {"MATCH \"*.DAT\" $F", "D.DAT"},  // another pattern abandons the first search...
        {"MATCH \"*.TXT\" $F", "A.TXT"},  // ...so this one starts it over
    };
    for (const auto& [line, expected] : steps) {
        ASSERT_EQ(w.Run(line), ST_OK) << line;
        // The step that fills $[7] is checked in the array, the others in the variable $F.
        const bool element = std::string(line).find("$[7]") != std::string::npos;
        EXPECT_EQ(element ? w.Element(7) : w.Letter('F'), expected) << line;
    }
}

TEST(FileFillTest, ShowsThePatternThenFillsTheNames) {
    FilesWorld w;
    for (const char* name : {"A.TXT", "B.TXT", "C.DAT"}) w.c.Write(name, "x");
    // A directory whose name fits the pattern, to show that FILEFILL lists files and not
    // directories.
    w.c.MakeDir("D.TXT");
    w.SetElement(2, "old");
    ASSERT_EQ(w.Run("FILEFILL \"*.TXT\" 0"), ST_OK);
    EXPECT_NE(w.transcript.str().find("caption=\"Quorvale\" text=\"*.TXT\" style=0x0000"), std::string::npos)
        << w.transcript.str();
    EXPECT_EQ(w.Element(0), "A.TXT");
    EXPECT_EQ(w.Element(1), "B.TXT");
    EXPECT_EQ(w.Element(2), "old");
    EXPECT_EQ(w.Lines(), 2);
    // An empty pattern stands for *.* here, where READFROM and MATCH answer ST_EMPTY_STRING. Three
    // files match, but the range holds two names, so C.DAT is left out.
    ASSERT_EQ(w.Run("FILEFILL \"\" 10 11"), ST_OK);
    EXPECT_NE(w.transcript.str().find("text=\"*.*\""), std::string::npos);
    EXPECT_EQ(w.Element(10), "A.TXT");
    EXPECT_EQ(w.Element(11), "B.TXT");
    EXPECT_EQ(w.Lines(), 2);
    // With an empty range FILEFILL sets LINES to 0, while READFROM and WRITETO leave the old
    // count.
    ASSERT_EQ(w.Run("FILEFILL \"*.*\" 5 2"), ST_OK);
    EXPECT_EQ(w.Lines(), 0);
}

// An owned window stands for its owner, the windows between it and its owner are passed over,
// untitled windows and the interpreter's own window are left out.
TEST(TitleFillTest, ListsTopLevelTitlesInZOrder) {
    FilesWorld w;
    auto make = [&](const char* title, Hwnd owner) {
        WindowParams params;
        params.className = "Test";
        params.title = title;
        params.owner = owner;
        params.visible = true;
        return w.desktop.CreateWindow(params);
    };
    // A new window goes on top, so from the top the order is the dialog, Between, the untitled
    // window, Alpha, Beta. The dialog gives Alpha, the walk goes on below Alpha and so misses
    // Between, and Beta comes next.
    make("Beta", 0);
    const Hwnd alpha = make("Alpha", 0);
    make("", 0);
    make("Between", 0);
    make("Alpha's dialog", alpha);
    w.SetElement(2, "old");
    // TITLEFILL takes its two ends in either order, so 5 0 fills from element 0 just as 0 5 does.
    for (const char* line : {"TITLEFILL 0 5", "TITLEFILL 5 0"}) {
        ASSERT_EQ(w.Run(line), ST_OK);
        EXPECT_EQ(w.Element(0), "Alpha") << line;
        EXPECT_EQ(w.Element(1), "Beta") << line;
        EXPECT_EQ(w.Element(2), "old") << line;
        EXPECT_EQ(w.Lines(), 2) << line;
    }
    ASSERT_EQ(w.Run("TITLEFILL 7 7"), ST_OK);
    EXPECT_EQ(w.Element(7), "Alpha");
    EXPECT_EQ(w.Lines(), 1);
}

}  // namespace
}  // namespace qv
