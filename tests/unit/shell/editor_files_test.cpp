// The editor's file commands over fakes: New, Open, Save, Save As and the save-changes question.
#include <gtest/gtest.h>

#include "editor_fakes.h"

namespace qv::test {
namespace {

// The file commands are driven through EditorWorld, with the store's map as the disk and queued
// answers as the user. The tests follow one rule through New, Open, closing and session end: where
// asking is allowed, changed text raises the save question, Cancel or a failed save stops the
// command, and No goes on without writing. They also check that name, path and title move to
// another file after its read or write has succeeded, not before. A queued answer is used up by
// one question, so later steps fill the queues again.
constexpr std::uint16_t kAskStyle = MB_YESNOCANCEL | MB_ICONQUESTION;

TEST(EditorFiles, NewAsksAboutUntitledAndNoDropsTheText) {
    EditorWorld w;
    EXPECT_EQ(w.view.title, "Quorvale - (untitled)");
    EXPECT_EQ(w.editor.Title(), "Quorvale - (untitled)");
    w.Type("x");
    w.boxes.answers = {IDCANCEL};
    w.editor.New();
    ASSERT_EQ(w.boxes.shown.size(), 1u);
    EXPECT_EQ(w.boxes.shown[0].text, "Save current changes to (untitled)?");
    EXPECT_EQ(w.boxes.shown[0].caption, "Quorvale");
    EXPECT_EQ(w.boxes.shown[0].style, kAskStyle);
    EXPECT_EQ(w.view.text, "x");  // Cancel keeps it
    w.boxes.answers = {IDNO};
    w.editor.New();
    EXPECT_EQ(w.view.text, "");
    EXPECT_FALSE(w->editor.modified);
    EXPECT_EQ(w.store.writes, 0);
    w.editor.New();  // unchanged: no question
    EXPECT_EQ(w.boxes.shown.size(), 2u);
}

// The title shows the name in capitals, but the path keeps the dialog's case, and Save writes to
// that path; the store's map matches its keys by exact case.
TEST(EditorFiles, OpenUppercasesTheNameAndSaveWritesThereOnlyAfterAChange) {
    EditorWorld w;
    w.store.files["C:\\JOBS\\a.qvr"] = "Beep 1\r\nEnd";
    w.OpenFile("C:\\JOBS\\a.qvr");
    ASSERT_EQ(w.dialogs.fileRequests.size(), 1u);
    EXPECT_FALSE(w.dialogs.fileRequests[0].save);
    EXPECT_EQ(w.dialogs.fileRequests[0].caption, "Quorvale - Open File");
    EXPECT_EQ(w.dialogs.fileRequests[0].defaultExtension, "QVR");
    EXPECT_EQ(w.view.text, "Beep 1\r\nEnd");
    EXPECT_EQ(w.view.title, "Quorvale - A.QVR");
    EXPECT_EQ(w->editor.filePath.str(), "C:\\JOBS\\a.qvr");
    w.editor.Save();
    EXPECT_EQ(w.store.writes, 0);  // nothing changed
    // Opening left the caret at 0, so this goes before Beep 1.
    w.Type("; ");
    w.editor.Save();
    EXPECT_EQ(w.store.writes, 1);
    EXPECT_EQ(w.store.files["C:\\JOBS\\a.qvr"], "; Beep 1\r\nEnd");
    EXPECT_EQ(w.dialogs.fileRequests.size(), 1u);  // no dialog for Save
    EXPECT_FALSE(w->editor.modified);
}

struct OpenFailure {
    StoreRead outcome;
    const char* text;
};

class EditorOpenFails : public ::testing::TestWithParam<OpenFailure> {};

// The first box is the save question, as the text was changed, and the second gives the reason for
// the failure. Answering No does not clear the text by itself: after the failed read the view
// still holds "new old", and the caret after "new " makes the next text "new !old".
TEST_P(EditorOpenFails, SaysWhyAndLeavesTextNameAndPathAsTheyWere) {
    EditorWorld w;
    w.store.files["C:\\OLD.QVR"] = "old";
    w.OpenFile("C:\\OLD.QVR");
    w.Type("new ");
    w.boxes.answers = {IDNO};  // drop the change when asked
    w.store.readFailures["C:\\b.qvr"] = GetParam().outcome;
    w.OpenFile("C:\\b.qvr");
    ASSERT_EQ(w.boxes.shown.size(), 2u);
    EXPECT_EQ(w.boxes.shown[1].text, GetParam().text);
    EXPECT_EQ(w.boxes.shown[1].caption, "Quorvale");
    EXPECT_EQ(w.boxes.shown[1].style, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(w.view.text, "new old");
    EXPECT_EQ(w.view.title, "Quorvale - OLD.QVR");
    // A following Save goes to the file that was open before.
    w.Type("!");
    w.editor.Save();
    EXPECT_EQ(w.store.files["C:\\OLD.QVR"], "new !old");
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, EditorOpenFails,
    ::testing::Values(OpenFailure{StoreRead::OpenFailed, "Unable to open file."},
                      OpenFailure{StoreRead::TooLarge, "File too large to open."},
                      OpenFailure{StoreRead::ReadShort, "Error reading b.qvr."},
                      OpenFailure{StoreRead::HoldsNul,
                                  "b.qvr holds NUL bytes, which a script cannot hold; it was not opened."}));

// Each attempt needs its own queued path, because the file dialog uses one up even when the write
// fails. Until a write succeeds the editor stays untitled and modified, so the next Save asks for
// a name again. The two write failures differ in caption and style as well as in text.
TEST(EditorFiles, SaveAsAdoptsTheNameOnlyAfterTheSaveSucceeded) {
    EditorWorld w;
    w.Type("Beep 1");
    w.dialogs.files = {std::nullopt};  // Cancel
    w.editor.Save();                   // untitled: Save is Save As
    ASSERT_EQ(w.dialogs.fileRequests.size(), 1u);
    EXPECT_TRUE(w.dialogs.fileRequests[0].save);
    EXPECT_EQ(w.dialogs.fileRequests[0].caption, "Quorvale - Save File As");
    EXPECT_TRUE(w.editor.Untitled());
    EXPECT_TRUE(w->editor.modified);

    w.store.writeFailure = StoreWrite::CannotCreate;
    w.dialogs.files = {"C:\\Mixed.qvr"};
    EXPECT_FALSE(w.editor.SaveAs());
    EXPECT_EQ(w.boxes.shown.back().text, "Unable to write to file.");
    EXPECT_EQ(w.boxes.shown.back().caption, "Quorvale");
    EXPECT_EQ(w.boxes.shown.back().style, MB_OK);
    w.store.writeFailure = StoreWrite::WriteFailed;
    w.dialogs.files = {"C:\\Mixed.qvr"};
    EXPECT_FALSE(w.editor.SaveAs());
    EXPECT_EQ(w.boxes.shown.back().text, "Error writing to Mixed.qvr.");
    EXPECT_EQ(w.boxes.shown.back().caption, "Error");
    EXPECT_EQ(w.boxes.shown.back().style, MB_OK | MB_ICONSTOP);
    EXPECT_TRUE(w.editor.Untitled());
    EXPECT_TRUE(w->editor.modified);
    EXPECT_EQ(w.view.title, "Quorvale - (untitled)");

    w.store.writeFailure.reset();
    w.dialogs.files = {"C:\\Mixed.qvr"};
    EXPECT_TRUE(w.editor.SaveAs());
    EXPECT_EQ(w.view.title, "Quorvale - Mixed.qvr");  // Save As keeps the dialog's case
    EXPECT_EQ(w.store.files["C:\\Mixed.qvr"], "Beep 1");
    EXPECT_FALSE(w->editor.modified);
}

// Yes lets the command go on once the text is written. A cancelled name dialog or a failed write
// must stop it, since New would otherwise clear text that is stored nowhere.
TEST(EditorFiles, YesSavesAndAFailedSaveStopsTheCommandThatAsked) {
    EditorWorld w;
    w.Type("keep me");
    w.boxes.answers = {IDYES};
    w.dialogs.files = {std::nullopt};  // untitled: Yes asks for a name; Cancel stops
    w.editor.New();
    EXPECT_EQ(w.view.text, "keep me");

    w.boxes.answers = {IDYES};
    w.dialogs.files = {"C:\\K.QVR"};
    w.store.writeFailure = StoreWrite::WriteFailed;
    EXPECT_FALSE(w.editor.MayClose());
    EXPECT_EQ(w.view.text, "keep me");

    w.store.writeFailure.reset();
    w.boxes.answers = {IDYES};
    w.dialogs.files = {"C:\\K.QVR"};
    w.editor.New();
    EXPECT_EQ(w.store.files["C:\\K.QVR"], "keep me");
    EXPECT_EQ(w.view.text, "");
    EXPECT_EQ(w.view.title, "Quorvale - (untitled)");

    // With a name, Yes saves there without a dialog.
    w.store.files["C:\\N.QVR"] = "n";
    w.OpenFile("C:\\N.QVR");
    w.Type("m");
    w.boxes.answers = {IDYES};
    // Taken after the Open, whose own dialog would otherwise count against MayClose.
    std::size_t dialogsBefore = w.dialogs.fileRequests.size();
    EXPECT_TRUE(w.editor.MayClose());
    EXPECT_EQ(w.dialogs.fileRequests.size(), dialogsBefore);
    EXPECT_EQ(w.store.files["C:\\N.QVR"], "mn");
}

// The requests are recorded in order: 0 is the untitled Save As, 1 the Open and 2 the Save As of
// the opened file, which starts at its full path.
TEST(EditorFiles, SaveAsStartsAtTheScriptsFileOrUntitledWithNoName) {
    EditorWorld w;
    w.Type("x");
    w.dialogs.files = {std::nullopt};
    w.editor.SaveAs();
    ASSERT_EQ(w.dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(w.dialogs.fileRequests[0].startPath, "");  // no name, the current folder
    w.boxes.answers = {IDNO};
    w.store.files["C:\\JOBS\\a.qvr"] = "a";
    w.OpenFile("C:\\JOBS\\a.qvr");
    EXPECT_EQ(w.dialogs.fileRequests[1].startPath, "");  // Open starts with no name
    w.dialogs.files = {std::nullopt};
    w.editor.SaveAs();
    EXPECT_EQ(w.dialogs.fileRequests[2].startPath, "C:\\JOBS\\a.qvr");
}

// The desktop session ends: asked as on Exit when the session manager allows it; refused without
// a question or a write when it does not and the text has unsaved changes.
struct SessionEndCase {
    bool modified;
    bool mayAsk;
    std::optional<std::uint16_t> answer;  // the save-changes question's answer; none: not asked
    bool saveFails;
    bool mayEnd;
    // Successful writes: a Yes whose save fails expects 0.
    int writes;
};

class EditorSessionEnd : public ::testing::TestWithParam<SessionEndCase> {};

// The file opens holding "s" and a change puts "t" in front, so the store's content shows whether
// a write happened. The view keeps "ts" even after No, since MayEndSession gives an answer and
// does not clear the text.
TEST_P(EditorSessionEnd, AsksAsOnExitOrRefusesWithoutLosingTheText) {
    const SessionEndCase& c = GetParam();
    EditorWorld w;
    w.store.files["C:\\S.QVR"] = "s";
    w.OpenFile("C:\\S.QVR");
    if (c.modified) w.Type("t");
    if (c.answer) w.boxes.answers = {*c.answer};
    if (c.saveFails) w.store.writeFailure = StoreWrite::WriteFailed;
    EXPECT_EQ(w.editor.MayEndSession(c.mayAsk), c.mayEnd);
    std::size_t questions = 0;
    // The comparison adds 1 for a box with this text and 0 for another, so the box about a failed
    // write is not counted as a question.
    for (const ShownBox& b : w.boxes.shown) questions += b.text == "Save current changes to S.QVR?";
    EXPECT_EQ(questions, c.answer ? 1u : 0u);
    EXPECT_EQ(w.store.writes, c.writes);
    EXPECT_EQ(w.view.text, c.modified ? "ts" : "s");  // the text is never dropped by the question
    EXPECT_EQ(w.store.files["C:\\S.QVR"], c.writes ? "ts" : "s");
}

// Unchanged text lets the session end in both modes. Changed text with asking allowed ends on No
// or a written Yes, and is refused on Cancel or a failed write; with asking not allowed it is
// refused at once.
INSTANTIATE_TEST_SUITE_P(Cases, EditorSessionEnd,
                         ::testing::Values(SessionEndCase{false, true, std::nullopt, false, true, 0},
                                           SessionEndCase{false, false, std::nullopt, false, true, 0},
                                           SessionEndCase{true, true, IDCANCEL, false, false, 0},
                                           SessionEndCase{true, true, IDNO, false, true, 0},
                                           SessionEndCase{true, true, IDYES, false, true, 1},
                                           SessionEndCase{true, true, IDYES, true, false, 0},
                                           SessionEndCase{true, false, std::nullopt, false, false, 0}));

// Whether a script is untitled must not be judged by comparing its name with the placeholder;
// otherwise Save would open a dialog here instead of writing to the path.
TEST(EditorFiles, AFileNamedUntitledIsAnOrdinaryFile) {
    EditorWorld w;
    w.store.files["C:\\(untitled)"] = "x";
    w.OpenFile("C:\\(untitled)");
    EXPECT_FALSE(w.editor.Untitled());
    EXPECT_EQ(w.view.title, "Quorvale - (UNTITLED)");
    w.Type("y");
    w.editor.Save();
    EXPECT_EQ(w.dialogs.fileRequests.size(), 1u);  // the Open only
    EXPECT_EQ(w.store.files["C:\\(untitled)"], "yx");
}

// A script named on the command line opens by its path; one not there yet is an empty script
// that the first Save writes under its name, with no dialog.
TEST(EditorFiles, APathOpensAndANewNameIsSavedThere) {
    EditorWorld w;
    w.store.files["C:\\JOBS\\a.qvr"] = "Beep 1";
    // OpenPath reads from the store without a file dialog and gives the title in capitals, as Open
    // does.
    w.editor.OpenPath("C:\\JOBS\\a.qvr");
    EXPECT_EQ(w.view.text, "Beep 1");
    EXPECT_EQ(w.view.title, "Quorvale - A.QVR");
    EXPECT_FALSE(w.editor.Modified());

    EditorWorld fresh;
    // The store holds no such file, and NewNamed still sets name and path, so Save has a place to
    // write.
    fresh.editor.NewNamed("C:\\JOBS\\new.qvr");
    EXPECT_EQ(fresh.view.title, "Quorvale - NEW.QVR");
    EXPECT_EQ(fresh.view.text, "");
    fresh.Type("End");
    fresh.editor.Save();
    EXPECT_TRUE(fresh.dialogs.fileRequests.empty());
    EXPECT_EQ(fresh.store.files["C:\\JOBS\\new.qvr"], "End");
}

}  // namespace
}  // namespace qv::test
