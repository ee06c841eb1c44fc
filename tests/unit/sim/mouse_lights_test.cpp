// The simulated desktop's mouse and lights: the scenario lines that set them up, where button
// messages go, and when a second press is a double click.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <vector>

#include "platform/mouse.h"
#include "platform/sim/sim_desktop.h"
#include "sim/sim_test_util.h"

namespace qv {
namespace {

TEST(SimMouse, ScenarioSetsCursorAndLights) {
    const Scenario s = test::ScenarioOf("screen 320 200\ncursor 500 7\nlights caps scroll\n");
    SimDesktop d(s);
    EXPECT_EQ(d.GetCursorPos().x, 319);  // kept on the screen
    EXPECT_EQ(d.GetCursorPos().y, 7);
    EXPECT_EQ(d.GetKeyState(VK_CAPITAL) & 1, 1);
    EXPECT_EQ(d.GetKeyState(VK_NUMLOCK) & 1, 0);
    EXPECT_EQ(d.GetKeyState(VK_SCROLL) & 1, 1);
    SimDesktop plain{Scenario{}};
    EXPECT_EQ(plain.GetCursorPos().x, 320);  // the middle of a 640 x 480 screen
    EXPECT_EQ(plain.GetCursorPos().y, 240);
}

TEST(SimMouse, RefusesMalformedLines) {
    for (const char* text : {"cursor 10", "cursor 1 2 3", "cursor -1 5", "cursor a 5", "lights numb",
                             "lights \"caps\"", "lights caps=on"}) {
        const ScenarioResult r = ParseScenario(text);
        EXPECT_TRUE(std::holds_alternative<ScenarioError>(r)) << text;
    }
}

struct Click {
    std::uint32_t gapMs;   // between the first click and the second press
    int moveX;             // how far the cursor moves between the clicks
    std::uint16_t second;  // the message of the second press
};

TEST(SimMouse, ASecondPressSoonAtThePointIsADoubleClick) {
    const Click rows[] = {
        {0, 0, WM_LBUTTONDBLCLK},
        {400, 0, WM_LBUTTONDBLCLK},
        {600, 0, WM_LBUTTONDOWN},
        {0, 1, WM_LBUTTONDOWN},
    };
    for (const Click& row : rows) {
        SimDesktop d(test::ScenarioOf("cursor 100 100\n"));
        std::vector<std::uint16_t> got;
        ScenarioWindow params;
        params.rect = Rect{0, 0, 300, 300};
        const Hwnd h =
            d.CreateProgramWindow(params, 0, [&got](Hwnd, std::uint16_t m, std::uint16_t, std::uint32_t) {
                if (m >= WM_LBUTTONDOWN && m <= WM_MBUTTONDBLCLK) got.push_back(m);
                return 0u;
            });
        d.ShowWindow(h, SW_SHOWNORMAL);
        d.MouseEvent(MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP, 0, 0);
        d.Clock().Advance(row.gapMs);
        if (row.moveX != 0) d.MouseEvent(MOUSEEVENTF_MOVE, static_cast<std::int16_t>(row.moveX), 0);
        d.MouseEvent(MOUSEEVENTF_LEFTDOWN, 0, 0);
        d.YieldStep();
        const std::vector<std::uint16_t> expected{WM_LBUTTONDOWN, WM_LBUTTONUP, row.second};
        EXPECT_EQ(got, expected) << row.gapMs << " ms, moved " << row.moveX;
    }
}

TEST(SimMouse, ButtonsGoToTheDeepestShownWindowUnderTheCursor) {
    SimDesktop d(
        test::ScenarioOf("cursor 60 60\n"
                         "window Top title=\"Top\" rect=0,0,50,50\n"
                         "window Frame title=\"Frame\" rect=0,0,200,200\n"
                         "window Child class=\"Button\" parent=Frame rect=40,40,80,80\n"
                         "window Hidden class=\"Button\" parent=Frame rect=50,50,70,70 hidden\n"));
    std::ostringstream out;
    d.SetTranscript(&out);
    d.MouseEvent(MOUSEEVENTF_RIGHTDOWN, 0, 0);
    char child[40];
    std::snprintf(child, sizeof child, "hwnd=0x%04X msg=WM_RBUTTONDOWN", d.WindowNamed("CHILD"));
    // The point is relative to the child's corner (20, 20); the right button is held.
    EXPECT_NE(out.str().find(std::string(child) + " wparam=0x0002 lparam=0x00140014"), std::string::npos)
        << out.str();
    EXPECT_EQ(d.GetActiveWindow(), d.WindowNamed("FRAME"));
    EXPECT_NE(d.GetKeyState(VK_RBUTTON) & 0x8000, 0);
}

}  // namespace
}  // namespace qv
