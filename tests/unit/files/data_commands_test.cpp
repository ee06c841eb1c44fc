// GETENTRY, SETENTRY, GETCLIPBOARD and SETCLIPBOARD.
#include <gtest/gtest.h>

#include <vector>

#include "files/files_world.h"
#include "support/case_name.h"

namespace qv {
namespace {

using test::FilesWorld;
using test::StatusCase;

// Runs the four commands as script lines in a FilesWorld and checks the status, the line count,
// the variables and the state left behind. Entries pass through INI files in the world's Windows
// folder, while clipboard text passes through a list of formats that the tests fill beforehand and
// inspect afterwards. A rejected line must leave no file and no open clipboard. A missing entry or
// a busy clipboard still counts as success, so those tests look at the stored values instead of
// the status. Every test builds its own world and shares nothing with the others.
class DataCommandStatusTest : public ::testing::TestWithParam<StatusCase> {};

TEST_P(DataCommandStatusTest, Reports) {
    FilesWorld w;
    EXPECT_EQ(w.Run(GetParam().line), GetParam().expected) << GetParam().line;
    EXPECT_FALSE(w.windows.Exists("DEMO.INI"));
    EXPECT_FALSE(w.desktop.ClipboardData().open);
}

// An empty string has a status of its own, apart from a parameter of the wrong kind: "" as the
// value gives ST_EMPTY_STRING, but an unquoted 5 gives ST_INVALID_PARAM. File names need quotes
// too.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataCommandStatusTest,
    ::testing::Values(StatusCase{"GETENTRY windows MouseSpeed $A", ST_INVALID_PARAM},
                      StatusCase{"GETENTRY \"a\" \"b\" #A", ST_INVALID_PARAM},
                      StatusCase{"GETENTRY \"a\" \"b\"", ST_MISSING_PARAM},
                      StatusCase{"GETENTRY \"\" \"b\" $A", ST_EMPTY_STRING},
                      StatusCase{"GETENTRY \"a\" \"b\" $A \"\"", ST_EMPTY_STRING},
                      StatusCase{"SETENTRY \"Demo\" \"Count\" \"\" \"DEMO.INI\"", ST_EMPTY_STRING},
                      StatusCase{"SETENTRY \"Demo\" \"Count\" 5 \"DEMO.INI\"", ST_INVALID_PARAM},
                      StatusCase{"SETENTRY \"Demo\" \"Count\" \"5\" DEMO.INI", ST_INVALID_PARAM},
                      StatusCase{"GETCLIPBOARD", ST_MISSING_PARAM},
                      StatusCase{"SETCLIPBOARD \"x\"", ST_INVALID_PARAM},
                      StatusCase{"GETCLIPBOARD 0 70000", ST_INVALID_PARAM}),
    test::NameFromLine());

TEST(ProfileEntryTest, PrivateFileRoundTripKeepsTheRest) {
    FilesWorld w;
    // The comment, the other section and the entry after Count are there to show that the write
    // changes a single character, 1 to 5.
    const std::string before = "; kept comment\r\n[Other]\r\nx=1\r\n\r\n[Demo]\r\nCount=1\r\nName=n\r\n";
    w.windows.Write("DEMO.INI", before);
    ASSERT_EQ(w.Run("SETENTRY \"Demo\" \"Count\" \"5\" \"DEMO.INI\""), ST_OK);
    const std::string after = w.windows.Read("DEMO.INI");
    EXPECT_EQ(after, "; kept comment\r\n[Other]\r\nx=1\r\n\r\n[Demo]\r\nCount=5\r\nName=n\r\n");
    ASSERT_EQ(w.Run("GETENTRY \"demo\" \"count\" $B \"DEMO.INI\""), ST_OK);
    EXPECT_EQ(w.Letter('B'), "5");
}

TEST(ProfileEntryTest, WinIniAndMissingEntries) {
    FilesWorld w;
    ASSERT_EQ(w.Run("SETENTRY \"windows\" \"MouseSpeed\" \"2\""), ST_OK);
    ASSERT_EQ(w.Run("GETENTRY \"windows\" \"MouseSpeed\" $[4]"), ST_OK);
    EXPECT_EQ(w.Element(4), "2");
    w.SetElement(4, "old");
    // A missing entry is not an error: the command succeeds and empties the variable, so "old"
    // must be gone.
    ASSERT_EQ(w.Run("GETENTRY \"NoSuch\" \"Key\" $[4]"), ST_OK);
    EXPECT_EQ(w.Element(4), "");
    // A missing file acts like a missing entry, and reading must not create it.
    ASSERT_EQ(w.Run("GETENTRY \"windows\" \"MouseSpeed\" $A \"NOFILE.INI\""), ST_OK);
    EXPECT_EQ(w.Letter('A'), "");
    EXPECT_FALSE(w.windows.Exists("NOFILE.INI"));
}

TEST(ProfileEntryTest, FailedWriteIsReported) {
    FilesWorld w;
    // The line itself is well formed, so the failure comes from the write and is reported as a
    // failed command, not as a bad parameter.
    EXPECT_EQ(w.Run("SETENTRY \"Demo\" \"Count\" \"5\" \"X:\\DEMO.INI\""), ST_COMMAND_FAILED);
}

// The text is a std::string because one case holds a Nul inside. The range is what follows the
// command name, and firstElement is where storing really starts, which differs from the range when
// the index wraps.
struct ClipCase {
    const char* name;
    std::string text;
    const char* range;
    int firstElement;
    std::vector<std::string> elements;
};

class GetClipboardTest : public ::testing::TestWithParam<ClipCase> {};

// Lines split at CR LF pairs only; the element after the last one stored keeps its value.
TEST_P(GetClipboardTest, SplitsTheText) {
    const ClipCase& c = GetParam();
    FilesWorld w;
    w.desktop.ClipboardData().formats = {{CF_TEXT, c.text}};
    // The old values make untouched elements visible on both sides of the stored ones. Twenty are
    // enough, since the highest element checked is 12, after the range 10 to 11.
    for (int i = 0; i < 20; ++i) w.SetElement(i, "old");
    ASSERT_EQ(w.Run((std::string("GETCLIPBOARD ") + c.range).c_str()), ST_OK);
    EXPECT_EQ(w.Lines(), static_cast<int>(c.elements.size()));
    for (std::size_t i = 0; i < c.elements.size(); ++i)
        EXPECT_EQ(w.Element(c.firstElement + static_cast<int>(i)), c.elements[i]) << i;
    EXPECT_EQ(w.Element(c.firstElement + static_cast<int>(c.elements.size())), "old");
    EXPECT_EQ(w.Element(c.firstElement - 1), "old");
    EXPECT_FALSE(w.desktop.ClipboardData().open);
}

// A final CR LF ends the last line and adds no empty one, yet empty text still gives one empty
// element. Text stops at the first Nul, so "three" and "four" are never stored. The range 10 11
// takes two of five lines, and 1003 wraps at 1000 elements to start at 3.
INSTANTIATE_TEST_SUITE_P(
    Texts, GetClipboardTest,
    ::testing::Values(
        ClipCase{"TwoLines", "one\r\ntwo\r\n", "1", 1, {"one", "two"}},
        ClipCase{"EmptyLineInside", "one\r\n\r\nthree", "1", 1, {"one", "", "three"}},
        ClipCase{"EmptyText", "", "1", 1, {""}}, ClipCase{"LoneCrAndLf", "a\rb\nc", "1", 1, {"a\rb\nc"}},
        ClipCase{"EndsAtItsNul", std::string("one\r\ntwo\0three\r\nfour", 20), "1", 1, {"one", "two"}},
        ClipCase{"Range", "l1\r\nl2\r\nl3\r\nl4\r\nl5\r\n", "10 11", 10, {"l1", "l2"}},
        ClipCase{"ElementWraps", "x\r\ny", "1003", 3, {"x", "y"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ClipboardTest, NoTextOrBusyClipboardStoresNothing) {
    FilesWorld w;
    w.SetElement(0, "old");
    // There is something on the clipboard but no text format, which gives zero lines and leaves
    // the element alone.
    w.desktop.ClipboardData().formats = {{2, "a picture"}};
    ASSERT_EQ(w.Run("GETCLIPBOARD 0"), ST_OK);
    EXPECT_EQ(w.Lines(), 0);
    w.desktop.ClipboardData().formats = {{CF_TEXT, "text"}};
    w.desktop.ClipboardData().open = true;  // another program holds it open
    ASSERT_EQ(w.Run("GETCLIPBOARD 0"), ST_OK);
    ASSERT_EQ(w.Run("SETCLIPBOARD 0"), ST_OK);
    EXPECT_EQ(w.Lines(), 0);
    EXPECT_EQ(w.Element(0), "old");
    // The refused SETCLIPBOARD must not have emptied the clipboard that the other program holds.
    EXPECT_EQ(w.desktop.ClipboardData().formats.size(), 1u);
}

TEST(ClipboardTest, SetPutsOneLinePerElement) {
    FilesWorld w;
    w.SetElement(0, "a");
    w.SetElement(2, "c");
    w.desktop.ClipboardData().formats = {{CF_OEMTEXT, "stale"}};
    ASSERT_EQ(w.Run("SETCLIPBOARD 0 2"), ST_OK);
    EXPECT_EQ(w.Lines(), 3);
    const auto& formats = w.desktop.ClipboardData().formats;
    ASSERT_EQ(formats.size(), 1u) << "nothing stale stays beside the new text";
    EXPECT_EQ(formats[0].first, CF_TEXT);
    // Element 1 was never set and still takes a line, so its bare CR LF stands between "a" and
    // "c".
    EXPECT_EQ(formats[0].second, "a\r\n\r\nc\r\n");
    EXPECT_FALSE(w.desktop.ClipboardData().open);
    // A range that ends before it starts holds no elements, but the command still runs and
    // replaces the old text with an empty one.
    ASSERT_EQ(w.Run("SETCLIPBOARD 5 2"), ST_OK);
    EXPECT_EQ(w.Lines(), 0);
    EXPECT_EQ(w.desktop.ClipboardData().formats[0].second, "");
}

// All 1000 elements at their longest fit; the text is exact.
TEST(ClipboardTest, SetHoldsEveryElement) {
    FilesWorld w;
    std::string expected;
    for (int i = 0; i < 1000; ++i) {
        // The index in front makes every element different, so one lost or out of order would
        // show. Padding brings each to 255 characters, 7 getting 254 and 999 getting 252. With the
        // line ends the text is 1000 * 257 = 257000 bytes long.
        const std::string value = std::to_string(i) + std::string(255 - std::to_string(i).size(), 'v');
        w.SetElement(i, value);
        expected += value + "\r\n";
    }
    // With no end given, the range runs to the last element.
    ASSERT_EQ(w.Run("SETCLIPBOARD 0"), ST_OK);
    EXPECT_EQ(w.Lines(), 1000);
    EXPECT_EQ(w.desktop.ClipboardData().formats.at(0).second, expected);
}

TEST(ClipboardTest, RoundTrip) {
    FilesWorld w;
    w.SetElement(0, "first");
    // The 0xE9 bytes must come back unchanged, so neither command may convert the character set.
    w.SetElement(2, "\xe9t\xe9");
    ASSERT_EQ(w.Run("SETCLIPBOARD 0 2"), ST_OK);
    ASSERT_EQ(w.Run("GETCLIPBOARD 10"), ST_OK);
    // Three elements went out with a CR LF after each, and the last one must not come back as a
    // fourth line.
    EXPECT_EQ(w.Lines(), 3);
    EXPECT_EQ(w.Element(10), "first");
    EXPECT_EQ(w.Element(11), "");
    EXPECT_EQ(w.Element(12), "\xe9t\xe9");
}

}  // namespace
}  // namespace qv
