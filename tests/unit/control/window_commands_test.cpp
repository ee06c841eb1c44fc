// The window commands against handles that name no window, and their looks at the main window's
// queue, which must leave every message there.
#include <gtest/gtest.h>

#include "control/control_test_util.h"
#include "values/variables.h"

namespace qv {
namespace {

// Steps window commands through RunStatement and checks what they must leave alone. The first test
// destroys a window whose handle @A then holds, and compares the whole transcript before and
// after, so a command that acted before noticing the stale handle would fail it. The second posts
// one message to the main window and looks for it after each command.
TEST(WindowCommands, AStaleHandleNamesNoWindowAndChangesNothing) {
    test::SimContext sc("window calc title=\"Calculator\"\nwindow note title=\"Notepad\"\n");
    const Hwnd calc = sc.desktop->WindowNamed("calc");
    ASSERT_TRUE(sc.desktop->DestroyWindow(calc));
    StoreHandle(*sc, VT_HANDLE, 0, calc);
    const std::string before = sc.Transcript();
    for (const char* statement : {"MAXIMIZE @A", "WINDOW @A", "MINIMIZE @A", "HIDE @A", "UNHIDE @A",
                                  "RESTORE @A", "CLOSE @A", "ACTIVATE @A", "MOVE @A 1 2", "SIZE @A TO 1 2"}) {
        EXPECT_EQ(test::RunStatement(sc, statement), ST_NO_WINDOW_HANDLE) << statement;
    }
    EXPECT_EQ(sc.Transcript(), before);
}

TEST(WindowCommands, LooksAtTheQueueLeaveTheMessagesThere) {
    test::SimContext sc;
    // Runs first because later statements name the windows "Reports" and "Report2".
    ASSERT_EQ(test::RunStatement(sc, "RUN \"REPORTS.EXE\""), ST_OK);
    const Hwnd main = sc->run.mainWindow;
    ASSERT_TRUE(sc.desktop->PostMessage(main, WM_USER, 7, 0));
    for (const char* statement :
         {"MDITILE", "MDICASCADE", "MDIALIGN", "MDIMAXIMIZE", "MDIRESTORE", "CHOOSEMENU 1 0", "FLASH 1",
          "MOVE \"Reports\" 1 2", "FOCUSON \"Report2\""}) {
        EXPECT_EQ(test::RunStatement(sc, statement), ST_OK) << statement;
        Message m;
        // PM_NOREMOVE matters here: the message is posted once, and taking it would fail the next
        // round.
        EXPECT_TRUE(sc.desktop->PeekMessage(m, main, WM_USER, WM_USER, PM_NOREMOVE)) << statement;
    }
}

}  // namespace
}  // namespace qv
