// SENDKEYS as a receiving program sees it: the text typed into the simulated Notepad, the
// messages and keyboard state of an Alt chord in order, and what the command leaves behind.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sim/sim_programs.h"
#include "platform/sim/sim_system_service.h"
#include "support/sim_context.h"

namespace qv {
namespace {

TEST(SendKeys, TextTypedIntoNotepadReadsBackThroughActiveChild) {
    test::SimContext sim;
    ASSERT_GE(sim.desktop->WinExec("NOTEPAD.EXE", SW_SHOWNORMAL), 32);
    sim.Run("SENDKEYS \"Hello, World!{enter}x/{y{BKSP}\xE9\"\r\nMESSAGE \"[\" & ACTIVECHILD & \"]\"\r\n");
    EXPECT_NE(sim.Transcript().find("text=\"[Hello, World!\\r\\nx{\\xE9]\""), std::string::npos)
        << sim.Transcript();
}

struct Received {
    std::uint16_t msg;
    std::uint16_t wParam;
    std::uint32_t lParam;
    bool altHeld;  // the keyboard state's VK_MENU while the message is handled
    friend bool operator==(const Received&, const Received&) = default;
};

// A program window that keeps every message it gets (and so never closes on Alt+F4).
Hwnd KeepingWindow(test::SimContext& sim, std::vector<Received>& got) {
    ScenarioWindow params;
    params.title = "Keeper";
    params.rect = Rect{0, 0, 100, 100};
    SimDesktop* d = sim.desktop;
    const Hwnd h =
        d->CreateProgramWindow(params, 0, [d, &got](Hwnd, std::uint16_t m, std::uint16_t w, std::uint32_t l) {
            if (m >= WM_KEYFIRST && m <= WM_KEYLAST)
                got.push_back({m, w, l, (d->GetKeyState(VK_MENU) & 0x8000) != 0});
            return 0u;
        });
    d->ShowWindow(h, SW_SHOWNORMAL);
    return h;
}

TEST(SendKeys, AltChordPressesAltFirstAndReleasesItLast) {
    test::SimContext sim;
    std::vector<Received> got;
    KeepingWindow(sim, got);
    sim.Run("SENDKEYS \"/a{F4}\"\r\n");
    const std::vector<Received> expected = {
        {WM_KEYDOWN, VK_MENU, 0x20380001, true},
        {WM_SYSKEYDOWN, VK_F1 + 3, 0x203E0001, true},
        {WM_SYSKEYUP, VK_F1 + 3, 0xE03E0001, true},
        {WM_SYSKEYUP, VK_MENU, 0xE0380001, false},
    };
    EXPECT_EQ(got, expected);
}

TEST(SendKeys, LeavesModifiersUpAndOtherKeysAsTheyWere) {
    test::SimContext sim;
    std::vector<Received> got;
    KeepingWindow(sim, got);
    KeyboardState keys{};
    keys[VK_CAPITAL] = kKeyToggled;
    keys['Q'] = kKeyDown;
    sim.desktop->SetKeyboardState(keys);
    sim.Run("SENDKEYS \"/c/a/sx\"\r\n");
    KeyboardState after;
    sim.desktop->GetKeyboardState(after);
    EXPECT_EQ(after, keys);
    ASSERT_EQ(got.size(), 8u);  // three modifiers pressed and released around x
}

TEST(SendKeys, HardwareInputGetsBackTheSettingItHad) {
    for (const bool before : {true, false}) {
        test::SimContext sim;
        std::vector<Received> got;
        KeepingWindow(sim, got);
        sim.desktop->EnableHardwareInput(before);
        sim.Run("SENDKEYS \"ab\"\r\nKEYON caps\r\n");
        EXPECT_EQ(sim.desktop->EnableHardwareInput(true), before);
        EXPECT_EQ(got.size(), 6u);  // each key pressed, typed and released
    }
}

// TYPE holds the user's input back the same way, through the outside service.
TEST(TypeKeys, HardwareInputGetsBackTheSettingItHad) {
    for (const bool before : {true, false}) {
        test::SimContext sim;
        SimSystemService service(*sim.desktop, ScenarioService{});
        sim->platform.systemService = &service;
        sim.desktop->EnableHardwareInput(before);
        sim.Run("TYPE \"ab\"\r\n");
        EXPECT_NE(sim.Transcript().find("service function=1"), std::string::npos) << "the keys went out";
        EXPECT_EQ(sim.desktop->EnableHardwareInput(true), before);
    }
}

}  // namespace
}  // namespace qv
