// The simulated MDI client: its active document, tiling in columns, and maximizing handed on.
#include <gtest/gtest.h>

#include "platform/sim/sim_desktop.h"
#include "sim_test_util.h"

namespace qv {
namespace {

Rect RectOf(const SimDesktop& d, Hwnd h) {
    Rect r;
    EXPECT_TRUE(d.GetWindowRect(h, r));
    return r;
}

// A frame whose client (0,0)-(600,400) holds n documents d1..dn, d1 on top.
std::string FrameWithDocuments(int n) {
    std::string s =
        "window frame title=\"Frame\" rect=0,0,600,400\n"
        "window client parent=frame class=\"MDICLIENT\" rect=0,0,600,400\n";
    for (int i = 1; i <= n; ++i)
        s += "window d" + std::to_string(i) + " parent=client class=\"Doc\" title=\"D" + std::to_string(i) +
             "\"\n";
    return s;
}

TEST(SimMdiClient, TilesInColumnsTheLaterOnesTakingTheExtraRows) {
    SimDesktop d(test::ScenarioOf(FrameWithDocuments(5)));
    const Hwnd client = d.WindowNamed("client");
    d.SendMessage(client, WM_MDITILE, 0, 0);
    // Five documents: two columns, of two and three rows.
    EXPECT_EQ(RectOf(d, d.WindowNamed("d1")), (Rect{0, 0, 300, 200}));
    EXPECT_EQ(RectOf(d, d.WindowNamed("d2")), (Rect{0, 200, 300, 400}));
    EXPECT_EQ(RectOf(d, d.WindowNamed("d3")), (Rect{300, 0, 600, 133}));
    EXPECT_EQ(RectOf(d, d.WindowNamed("d5")), (Rect{300, 266, 600, 400}));
}

TEST(SimMdiClient, AnswersItsActiveDocumentAndHandsOnTheMaximizedState) {
    SimDesktop d(test::ScenarioOf(FrameWithDocuments(2)));
    const Hwnd client = d.WindowNamed("client"), d1 = d.WindowNamed("d1"), d2 = d.WindowNamed("d2");
    EXPECT_EQ(d.SendMessage(client, WM_MDIGETACTIVE, 0, 0), d1);
    d.SendMessage(client, WM_MDIMAXIMIZE, d1, 0);
    EXPECT_EQ(d.SendMessage(client, WM_MDIGETACTIVE, 0, 0), d1 | 0x10000u) << "high word: maximized";
    EXPECT_EQ(RectOf(d, d1), (Rect{-4, -4, 604, 404}));
    d.SendMessage(client, WM_MDIACTIVATE, d2, 0);
    EXPECT_EQ(d.SendMessage(client, WM_MDIGETACTIVE, 0, 0), d2 | 0x10000u);
    EXPECT_FALSE(d.IsZoomed(d1));
    EXPECT_EQ(d.GetFocus(), d2);
    d.SendMessage(client, WM_MDIACTIVATE, d.WindowNamed("frame"), 0);  // not one of its documents
    EXPECT_EQ(d.SendMessage(client, WM_MDIGETACTIVE, 0, 0), d2 | 0x10000u);
}

}  // namespace
}  // namespace qv
