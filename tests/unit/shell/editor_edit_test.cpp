// The editor's Edit and Run commands over fakes: Goto's number rules, Insert, the size limit,
// the menu's switches and the hand-over of the text to a run.
#include <gtest/gtest.h>

#include "core/script_file.h"
#include "editor_fakes.h"
#include "values/variables.h"

namespace qv::test {
namespace {

constexpr const char* kTenLines = "l1\r\nl2\r\nl3\r\nl4\r\nl5\r\nl6\r\nl7\r\nl8\r\nl9\r\nl10";

struct GotoCase {
    const char* reply;
    int caret;  // -1: "Not a valid line number."
};

class EditorGoto : public ::testing::TestWithParam<GotoCase> {};

TEST_P(EditorGoto, PutsTheCaretAtTheLineOrSaysTheNumberIsNotValid) {
    EditorWorld w;
    w.view.SetText(kTenLines);
    w.view.SetCaret(2);
    StoreNumber(*w.ctx, VT_INT, 0, 3);  // #A = 3
    w.dialogs.replies = {std::string(GetParam().reply)};
    w.editor.Goto();
    ASSERT_EQ(w.dialogs.inputPrompts.size(), 1u);
    EXPECT_EQ(w.dialogs.inputPrompts[0], "Goto which line number?|1");
    if (GetParam().caret < 0) {
        ASSERT_EQ(w.boxes.shown.size(), 1u);
        EXPECT_EQ(w.boxes.shown[0].text, "Not a valid line number.");
        EXPECT_EQ(w.boxes.shown[0].caption, "Quorvale");
        EXPECT_EQ(w.boxes.shown[0].style, MB_OK);
        EXPECT_EQ(w.view.sel.start, 2u);  // caret unchanged
    } else {
        EXPECT_TRUE(w.boxes.shown.empty());
        EXPECT_EQ(w.view.sel.start, static_cast<std::size_t>(GetParam().caret));
        EXPECT_EQ(w.view.sel.end, w.view.sel.start);
    }
}

// 65541 - 65536 is 5, hence the caret at 16; 65536 leaves 0, which is as invalid as a typed 0. 11
// is one past the last line.
INSTANTIATE_TEST_SUITE_P(Replies, EditorGoto,
                         ::testing::Values(GotoCase{"5", 16}, GotoCase{"1", 0}, GotoCase{"10", 36},
                                           GotoCase{"4 and more", 12}, GotoCase{"#A", 8},
                                           GotoCase{"65541", 16},  // low 16 bits: 5
                                           GotoCase{"0", -1}, GotoCase{"11", -1}, GotoCase{"-3", -1},
                                           GotoCase{"abc", -1}, GotoCase{"65536", -1},
                                           // keywords that ask the desktop or the files, with neither
                                           GotoCase{"SCRW", -1}, GotoCase{"NumApps", -1},
                                           GotoCase{"Files", -1}, GotoCase{"Lines", -1},
                                           GotoCase{"IsWin", -1}));

TEST(EditorGotoCancel, CancelOrAnEmptyReplyDoesNothing) {
    EditorWorld w;
    w.view.SetText(kTenLines);
    w.view.SetCaret(5);
    w.dialogs.replies = {std::nullopt, std::string()};
    w.editor.Goto();
    w.editor.Goto();
    EXPECT_EQ(w.dialogs.inputPrompts.size(), 2u);
    EXPECT_TRUE(w.boxes.shown.empty());
    EXPECT_EQ(w.view.sel.start, 5u);
}

TEST(EditorInsert, ReplacesTheSelectionLeavesTheCaretAfterAndMarksTheChange) {
    EditorWorld w;
    w.view.SetText("a Foo b");
    w.view.sel = {2, 5};
    w.editor.Insert("Time");
    EXPECT_EQ(w.view.text, "a Time b");
    EXPECT_EQ(w.view.sel.start, 6u);
    EXPECT_EQ(w.view.sel.end, 6u);
    EXPECT_TRUE(w->editor.modified);
    w.view.sel = {0, 2};
    w.editor.Insert("");  // an empty template deletes the selection
    EXPECT_EQ(w.view.text, "Time b");
}

// The limit applies to the size after the replacement, so a full text still takes 4 bytes in place
// of 4. MayGrow takes the bytes removed, then the bytes added: at the limit 1 for 1 passes and 0
// for 1 does not.
TEST(EditorInsert, RefusesWithABeepPastWhatCanBeSavedAndLoadedAgain) {
    EditorWorld w;
    w.view.SetText(std::string(kMaxScriptBytes - 4, 'x'));
    w.view.SetCaret(0);
    w.editor.Insert("Stop");  // exactly the limit
    EXPECT_EQ(w.view.text.size(), kMaxScriptBytes);
    EXPECT_EQ(w.boxes.beeps, 0);
    w.editor.Insert("E");
    EXPECT_EQ(w.view.text.size(), kMaxScriptBytes);
    EXPECT_EQ(w.boxes.beeps, 1);
    w.view.sel = {0, 4};  // replacing as much as it adds is fine
    w.editor.Insert("Beep");
    EXPECT_EQ(w.boxes.beeps, 1);
    EXPECT_TRUE(w.editor.MayGrow(1, 1));
    EXPECT_FALSE(w.editor.MayGrow(0, 1));
}

TEST(EditorMenu, CutAndCopyFollowTheSelectionPasteTheClipboard) {
    EditorWorld w;
    w.view.SetText("abc");
    MenuState m = w.editor.Menu();
    EXPECT_FALSE(m.cut);
    EXPECT_FALSE(m.copy);
    EXPECT_FALSE(m.paste);
    w.view.sel = {1, 2};
    w.view.clipboardText = true;
    m = w.editor.Menu();
    EXPECT_TRUE(m.cut);
    EXPECT_TRUE(m.copy);
    EXPECT_TRUE(m.paste);
}

TEST(EditorRun, HidesHandsOverTheTextAndComesBackWithWhatTheRunLeft) {
    EditorWorld w;
    w.Type("Call \"B\"");
    w.editor.Run();
    EXPECT_FALSE(w.view.shown);
    EXPECT_TRUE(w.view.running);
    EXPECT_EQ(w.runner.ranText, "Call \"B\"");
    ASSERT_TRUE(w.runner.ended);
    // Name and path change between the start and the end, as when a run leaves another script
    // behind; the title must follow them along with the text.
    w->editor.fileName.assign("B.QVR");
    w->editor.filePath.assign("C:\\B.QVR");
    w.runner.ended("Beep 1", {});
    EXPECT_TRUE(w.view.shown);
    EXPECT_FALSE(w.view.running);
    EXPECT_EQ(w.view.text, "Beep 1");
    EXPECT_EQ(w.view.title, "Quorvale - B.QVR");

    // A refused start must leave the window shown and not running, or the editor would stay out of
    // sight with no run to bring it back.
    w.runner.refuse = true;
    w.editor.Run();
    EXPECT_TRUE(w.view.shown);
    ASSERT_EQ(w.boxes.shown.size(), 1u);
    EXPECT_EQ(w.boxes.shown[0].text, "The script cannot be run here.");
    EXPECT_FALSE(w.view.running);
}

// After a run the reports reach the view and the caret stands at the start of the first failing
// line; a report past the text's end (CALL left a shorter script) moves nothing.
TEST(EditorRun, EndsWithTheReportsListedAndTheCaretOnTheFirstFailure) {
    struct Case {
        std::vector<RunReport> reports;
        std::size_t caret;
    };
    const std::string text = "Beep 1\r\nActivate \"X\"\r\nBeep 2\r\nActivate \"Y\"";
    const Case cases[] = {
        {{{"(untitled)", 4, "No window exists with the title specified"},
          {"(untitled)", 2, "No window exists with the title specified"}},
         30},
        {{{"(untitled)", 2, "USER_BREAK"}}, 8},
        {{{"B.QVR", 40, "Unknown command"}}, 3},
        {{}, 3},
    };
    for (const Case& c : cases) {
        EditorWorld w;
        w.Type(text);
        w.view.sel = {3, 3};
        w.editor.Run();
        ASSERT_TRUE(w.runner.ended);
        // The text comes back unchanged, yet FakeView's SetText would put the caret at 0, so the
        // last two rows also check that the caret is still at 3.
        w.runner.ended(text, c.reports);
        EXPECT_EQ(w.view.reports.size(), c.reports.size());
        EXPECT_EQ(w.view.sel.start, c.caret);
        EXPECT_EQ(w.view.sel.end, c.caret);
    }
}

}  // namespace
}  // namespace qv::test
