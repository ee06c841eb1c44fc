// CALL: what the editor holds after a call, and that a failed call changes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "control/control_test_util.h"
#include "dos/dos_files.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// Runs CALL statements one at a time against a temporary directory mapped as drive C, then checks
// what the editor and the run hold afterwards. SetUp puts a three-line script and a half-finished
// run in place, so each test can tell state that was replaced from state that was kept. TearDown
// deletes the directory with its files.
class CallTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this has to be a writable array.
        char tmpl[] = "/tmp/qv-call-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        ASSERT_TRUE(dos.MapDrive('C', dir.string()));
        ASSERT_EQ(dos.SetCurrentDrive('C'), 0);
        sc->platform.dos = &dos;
        std::ofstream(dir / "Next.qvr", std::ios::binary) << "MESSAGE \"n\"\r\n#A = 1\r\n";
        test::LoadScript(sc, "X\nY\nZ\n");
        sc->editor.fileName.assign("FIRST.QVR");
        sc->editor.filePath.assign("C:\\FIRST.QVR");
        // Both values are non-zero, so a reset to 0 by a successful CALL shows, and so does a
        // failed one that touches them.
        sc->run.currentLine = 2;
        sc->run.handlerLine = 1;
    }
    void TearDown() override { fs::remove_all(dir); }
    test::SimContext sc;
    DosFiles dos;
    fs::path dir;
};

TEST_F(CallTest, TheCalledFileTakesTheEditorUnderTheNameAsGiven) {
    sc->run.loopTop = 0;
    sc->run.suspendedHandler = 3;
    EXPECT_EQ(test::RunStatement(sc, "CALL \"next.QVR\""), ST_OK);
    EXPECT_EQ(sc->editor.fileName.view(), "next.QVR");
    EXPECT_EQ(sc->editor.filePath.view(), "C:\\Next.qvr");  // the entry as it is on disk
    EXPECT_EQ(sc.script.GetText(), "MESSAGE \"n\"\r\n#A = 1\r\n");
    EXPECT_EQ(sc->run.currentLine, 0);
    // Two CR LF pairs make three lines, the last one empty.
    EXPECT_EQ(sc->run.lineCount, 3);
    EXPECT_EQ(sc->run.handlerLine, 0);
    EXPECT_EQ(sc->run.suspendedHandler, 3);  // only the armed handler is cleared
    EXPECT_EQ(sc->run.loopTop, 0);
}

// "NEXT" fails although Next.qvr exists, because no extension is added to the name.
TEST_F(CallTest, AFailedCallLeavesTheRunningScript) {
    std::ofstream(dir / "BIG.QVR", std::ios::binary) << std::string(32768, ';');
    std::ofstream(dir / "MAX.QVR", std::ios::binary) << std::string(32767, ';');
    struct Case {
        const char* statement;
        Status status;
    } cases[] = {
        {"CALL \"NEXT\"", ST_DOS_ERROR}, {"CALL \"BIG.QVR\"", ST_FILE_TOO_LARGE},
        {"CALL \"\"", ST_EMPTY_STRING},  {"CALL NEXT.QVR", ST_INVALID_PARAM},
        {"CALL", ST_MISSING_PARAM},      {"CALL \"NOPATH\\NEXT.QVR\"", ST_DOS_ERROR},
    };
    // The cases share one context, so each must leave the state intact for the next.
    for (const Case& c : cases) {
        EXPECT_EQ(test::RunStatement(sc, c.statement), c.status) << c.statement;
        EXPECT_EQ(sc.script.GetText(), "X\r\nY\r\nZ\r\n") << c.statement;
        EXPECT_EQ(sc->editor.fileName.view(), "FIRST.QVR") << c.statement;
        EXPECT_EQ(sc->editor.filePath.view(), "C:\\FIRST.QVR") << c.statement;
        EXPECT_EQ(sc->run.currentLine, 2) << c.statement;
        EXPECT_EQ(sc->run.handlerLine, 1) << c.statement;
    }
    // Comes last because it replaces the script the loop compares with; 32767 bytes load, 32768 do
    // not.
    EXPECT_EQ(test::RunStatement(sc, "CALL \"MAX.QVR\""), ST_OK);  // the largest script loads
}

// A run started from the editor may hold text that was never saved; CALL must not throw it away.
TEST_F(CallTest, UnsavedEditorTextIsNotReplaced) {
    // The same statement succeeds in the first test, so this flag alone causes the refusal.
    sc->editor.modified = true;
    EXPECT_EQ(test::RunStatement(sc, "CALL \"next.QVR\""), ST_COMMAND_FAILED);
    EXPECT_EQ(sc.script.GetText(), "X\r\nY\r\nZ\r\n");
    EXPECT_EQ(sc->editor.fileName.view(), "FIRST.QVR");
    EXPECT_TRUE(sc->editor.modified);
    EXPECT_EQ(sc->run.currentLine, 2);
    EXPECT_EQ(sc->run.handlerLine, 1);
}

}  // namespace
}  // namespace qv
