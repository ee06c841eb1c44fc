// The simulated desktop's window relations, Z order, show states, activation and focus.
#include <gtest/gtest.h>

#include "platform/sim/sim_desktop.h"
#include "sim_test_util.h"

namespace qv {
namespace {

// Builds desktops from scenario text and checks how windows relate, stack, show, take activation
// and lose it again. This shared desk lists top-level windows from the top of the Z order down,
// and children in their own order under a parent. It has one minimized window and one hidden
// window owned by another, because both are passed over when activation looks for a new window.
// The tests that use it build their own desktop, so changes in one are not seen by the next.
constexpr std::string_view kDesk = R"(
window top   class="Top" title="NOTES" rect=0,0,100,100
window pad   class="Notepad" title="Notepad - A.TXT" rect=10,20,310,220
window edit  parent=pad class="Edit" id=15
window btn   parent=pad class="Button" title="OK" id=1
window low   class="Low" title="Low" rect=5,5,50,50 state=minimized
window dlg   class="Dlg" title="Find" owner=pad hidden
)";

// GetWindow answers 0 where a chain ends or a relation does not exist. Top-level windows and the
// children of pad form separate chains: the first sibling of btn is edit, not top.
TEST(SimWindows, RelationsFollowTheZOrderAndTheChildOrder) {
    SimDesktop d(test::ScenarioOf(kDesk));
    const Hwnd top = d.WindowNamed("top"), pad = d.WindowNamed("pad"), edit = d.WindowNamed("edit"),
               btn = d.WindowNamed("btn"), low = d.WindowNamed("low"), dlg = d.WindowNamed("dlg");
    struct Row {
        Hwnd from;
        std::uint16_t rel;
        Hwnd want;
    };
    const Row rows[] = {
        {pad, GW_HWNDFIRST, top},
        {pad, GW_HWNDLAST, dlg},
        {top, GW_HWNDNEXT, pad},
        {pad, GW_HWNDPREV, top},
        {top, GW_HWNDPREV, 0},
        {dlg, GW_HWNDNEXT, 0},
        {pad, GW_CHILD, edit},
        {edit, GW_HWNDNEXT, btn},
        {btn, GW_HWNDFIRST, edit},
        {dlg, GW_OWNER, pad},
        {edit, GW_OWNER, 0},
        {low, GW_CHILD, 0},
        {d.GetDesktopWindow(), GW_CHILD, top},
    };
    for (const Row& r : rows) EXPECT_EQ(d.GetWindow(r.from, r.rel), r.want) << r.from << " rel " << r.rel;
    EXPECT_EQ(d.GetParent(edit), pad);
    EXPECT_EQ(d.GetDlgCtrlID(btn), 1);
    EXPECT_EQ(d.GetActiveWindow(), top);  // topmost shown, not minimized
    EXPECT_FALSE(d.IsWindowVisible(dlg));
    Text title;
    // The limit of 7 counts characters of the title with no place set aside for a terminator, so
    // the whole word fits.
    d.GetWindowText(pad, title, 7);
    EXPECT_EQ(title, "Notepad");
}

TEST(SimWindows, ShowCommandsSetStateVisibilityAndActivation) {
    struct Row {
        std::uint16_t cmd;
        bool iconic, zoomed, visible;
        bool staysActive;  // the window is active afterwards
    };
    // SW_SHOWMINIMIZED and SW_MINIMIZE both make an icon, but only the second gives activation
    // away. SW_SHOWMINNOACTIVE leaves activation as it was, and top was active. An icon still
    // counts as visible.
    const Row rows[] = {
        {SW_HIDE, false, false, false, false},         {SW_SHOWMINIMIZED, true, false, true, true},
        {SW_MINIMIZE, true, false, true, false},       {SW_SHOWMAXIMIZED, false, true, true, true},
        {SW_SHOWMINNOACTIVE, true, false, true, true}, {SW_SHOWNORMAL, false, false, true, true},
        {SW_RESTORE, false, false, true, true},
    };
    for (const Row& r : rows) {
        // A new desktop for each row, so that the state left by one command does not affect the
        // next.
        SimDesktop d(test::ScenarioOf(kDesk));
        const Hwnd top = d.WindowNamed("top");
        d.ShowWindow(top, r.cmd);
        EXPECT_EQ(d.IsIconic(top), r.iconic) << r.cmd;
        EXPECT_EQ(d.IsZoomed(top), r.zoomed) << r.cmd;
        EXPECT_EQ(d.IsWindowVisible(top), r.visible) << r.cmd;
        // Leaving activation hands it to the next shown window that is not minimized.
        EXPECT_EQ(d.GetActiveWindow(), r.staysActive ? top : d.WindowNamed("pad")) << r.cmd;
        // The window that gave up activation, hidden or minimized, ends up directly below the one
        // that took it.
        if (!r.staysActive) EXPECT_EQ(d.GetWindow(d.WindowNamed("pad"), GW_HWNDNEXT), top) << r.cmd;
    }
}

TEST(SimWindows, HiddenWindowsKeepTheirPlaceAndRestoreRemembersPlacement) {
    SimDesktop d(test::ScenarioOf(kDesk));
    const Hwnd pad = d.WindowNamed("pad");
    d.ShowWindow(pad, SW_SHOWMAXIMIZED);
    Rect r;
    d.GetWindowRect(pad, r);
    // The rectangle of a 640 by 480 screen grown by 4 on each side, so the frame of a maximized
    // window lies just outside the screen.
    EXPECT_EQ(r, (Rect{-4, -4, 644, 484}));
    d.ShowWindow(pad, SW_SHOWMINIMIZED);
    d.ShowWindow(pad, SW_RESTORE);  // back to maximized, as it was before the icon
    EXPECT_TRUE(d.IsZoomed(pad));
    d.ShowWindow(pad, SW_SHOWNORMAL);
    d.GetWindowRect(pad, r);
    // The rectangle from the scenario has survived both maximizing and minimizing.
    EXPECT_EQ(r, (Rect{10, 20, 310, 220}));
    d.ShowWindow(pad, SW_HIDE);
    EXPECT_EQ(d.GetWindow(d.WindowNamed("dlg"), GW_HWNDNEXT), pad)
        << "still in the Z order, below its owned window";
    // The call takes a width and a height, while Rect holds edges: 1 + 30 gives right 31 and 2 +
    // 40 gives bottom 42. It also works on a hidden window, which pad is at this point.
    d.MoveWindow(pad, 1, 2, 30, 40, true);
    d.GetWindowRect(pad, r);
    EXPECT_EQ(r, (Rect{1, 2, 31, 42}));
}

TEST(SimWindows, ActivationAndFocusFollowDestructionAndOwnership) {
    SimDesktop d(test::ScenarioOf(kDesk));
    const Hwnd top = d.WindowNamed("top"), pad = d.WindowNamed("pad"), edit = d.WindowNamed("edit"),
               dlg = d.WindowNamed("dlg"), low = d.WindowNamed("low");
    d.SetFocus(edit);  // focusing a child activates its top-level window
    EXPECT_EQ(d.GetActiveWindow(), pad);
    EXPECT_EQ(d.GetWindow(pad, GW_HWNDFIRST), dlg) << "its owned window, even hidden, stays above it";
    EXPECT_EQ(d.GetWindow(dlg, GW_HWNDNEXT), pad);
    // Goes away from pad and back, so the next check shows that pad remembers which child had the
    // focus.
    d.SetActiveWindow(top);
    d.SetActiveWindow(pad);
    EXPECT_EQ(d.GetFocus(), edit) << "the focus comes back to the child";
    // SW_SHOW both reveals the hidden window and activates it.
    d.ShowWindow(dlg, SW_SHOW);
    EXPECT_EQ(d.GetActiveWindow(), dlg);
    d.SetActiveWindow(pad);
    EXPECT_EQ(d.GetWindow(pad, GW_HWNDFIRST), dlg) << "an owned window stays above its owner";
    d.SetActiveWindow(dlg);
    d.DestroyWindow(dlg);
    EXPECT_EQ(d.GetActiveWindow(), pad) << "the owner takes over";
    d.DestroyWindow(pad);  // children go with it
    EXPECT_FALSE(d.IsWindow(edit));
    // With pad and its children gone, top is the only window left that is neither hidden nor
    // minimized.
    EXPECT_EQ(d.GetActiveWindow(), top);
    d.DestroyWindow(top);
    EXPECT_EQ(d.GetActiveWindow(), low) << "an icon when nothing else is shown";
    d.DestroyWindow(low);
    EXPECT_EQ(d.GetActiveWindow(), 0);
    EXPECT_EQ(d.GetFocus(), 0);
    // The first child of the desktop is the head of the Z order, so 0 here means that no top-level
    // window is left.
    EXPECT_EQ(d.GetWindow(d.GetDesktopWindow(), GW_CHILD), 0);
}

TEST(SimWindows, AChildNamedActiveOrAsOwnerStandsForItsTopLevelWindow) {
    // Only top-level windows are in the Z order, are active, or own other windows.
    SimDesktop d(test::ScenarioOf(R"(
window pad   title="Pad"
window edit  parent=pad class="Edit"
window pop   title="Pop" owner=edit
window other title="Other"
active edit
)"));
    const Hwnd pop = d.WindowNamed("pop"), pad = d.WindowNamed("pad"), edit = d.WindowNamed("edit"),
               other = d.WindowNamed("other");
    EXPECT_EQ(d.GetActiveWindow(), pad);
    // The scenario said owner=edit, but the relation is stored with the top-level window above
    // edit.
    EXPECT_EQ(d.GetWindow(pop, GW_OWNER), pad);
    // Walks the whole Z order from its first window; the 0 after the last one ends the loop.
    for (Hwnd w = d.GetWindow(other, GW_HWNDFIRST); w != 0; w = d.GetWindow(w, GW_HWNDNEXT))
        EXPECT_NE(w, edit) << "a child in the Z order";
    d.DestroyWindow(pad);  // its child and its owned window go with it
    EXPECT_FALSE(d.IsWindow(pop));
    EXPECT_EQ(d.GetActiveWindow(), other);
    // First in the chain and with nothing after it, so other is the sole window left in the Z
    // order.
    EXPECT_EQ(d.GetWindow(other, GW_HWNDFIRST), other);
    EXPECT_EQ(d.GetWindow(other, GW_HWNDNEXT), 0);
}

TEST(SimWindows, IconsGetFreeSlotsAndArrangeFillsTheBottomRow) {
    SimDesktop d(
        test::ScenarioOf("window a rect=0,0,10,10\nwindow b rect=0,0,10,10\nwindow c rect=0,0,10,10\n"));
    const Hwnd a = d.WindowNamed("a"), b = d.WindowNamed("b"), c = d.WindowNamed("c");
    d.ShowWindow(a, SW_MINIMIZE);
    d.ShowWindow(b, SW_MINIMIZE);
    Rect ra, rb;
    d.GetWindowRect(a, ra);
    d.GetWindowRect(b, rb);
    // Both windows had the same rectangle before, so the difference comes from the icon slots
    // alone.
    EXPECT_NE(ra, rb);
    EXPECT_EQ(ra.Width(), 32);
    // Moves the first icon out of the bottom row, so that arranging has something to put back.
    d.MoveWindow(a, 300, 10, 32, 32, true);
    d.ShowWindow(c, SW_MINIMIZE);
    d.ArrangeIconicWindows(d.GetDesktopWindow());
    Rect r[3];
    for (int i = 0; i < 3; ++i) d.GetWindowRect(Hwnd(i == 0 ? a : i == 1 ? b : c), r[i]);
    for (const Rect& x : r) EXPECT_EQ(x.bottom, r[0].bottom) << "one row at the bottom";
    // Compares the three pairs: sharing a bottom edge with different left edges means no two icons
    // took the same slot.
    EXPECT_TRUE(r[0].left != r[1].left && r[1].left != r[2].left && r[0].left != r[2].left);
}

}  // namespace
}  // namespace qv
