// The simulated programs, posted messages, the clipboard and keys to a capture.
#include <gtest/gtest.h>

#include "platform/sim/sim_clipboard.h"
#include "platform/sim/sim_programs.h"
#include "sim_test_util.h"

namespace qv {
namespace {

// Runs the simulated programs the way a script would: WinExec starts one, window messages drive
// it, and the checks read window state, edit text and the transcript. Posted messages wait in a
// queue until the test yields through PeekMessage, so a check on their effect has to follow a
// yield, while SendMessage acts before it returns. The clipboard test follows the open, empty,
// set, close order, and the last test feeds scripted keys to a keyboard hook, one event per yield.
// Tests share no desktop; each that needs one builds its own.
Text TitleOf(const SimDesktop& d, Hwnd h) {
    Text t;
    d.GetWindowText(h, t, Text::kCapacity);
    return t;
}

TEST(SimPrograms, CommandLinesNameTheProgram) {
    struct Row {
        const char* line;
        bool ok;
        const char* program;
        std::vector<std::string> args;
    };
    // The name comes back without its path, in upper case, with .EXE added when it has no
    // extension: "command.com" keeps .COM, "notepad" becomes NOTEPAD.EXE. Arguments keep their
    // case and lose their quotes. An empty line is accepted with an empty name; an unclosed quote
    // is refused.
    const Row rows[] = {
        {"notepad", true, "NOTEPAD.EXE", {}},
        {"  C:\\WINDOWS\\Notepad.exe  readme.txt x", true, "NOTEPAD.EXE", {"readme.txt", "x"}},
        {"\"C:\\My Programs\\calc.exe\" \"a b\"", true, "CALC.EXE", {"a b"}},
        {"command.com", true, "COMMAND.COM", {}},
        {"", true, "", {}},
        {"notepad \"unclosed", false, "", {}},
    };
    for (const Row& r : rows) {
        // Starts out stale so that the empty and the refused line must clear it, not merely leave
        // it alone.
        std::string program = "stale";
        std::vector<std::string> args;
        EXPECT_EQ(SplitCommandLine(r.line, program, args), r.ok) << r.line;
        EXPECT_EQ(program, r.program) << r.line;
        EXPECT_EQ(args, r.args) << r.line;
    }
}

TEST(SimPrograms, NotepadOpensTypesAndClosesThroughItsMessages) {
    std::ostringstream out;
    SimDesktop d(Scenario{}, &out);
    EXPECT_EQ(d.WinExec("NOSUCH.EXE", SW_SHOWNORMAL), 2);
    // WinExec reports success as 32 or more; the 2 above is its code for a file not found.
    EXPECT_GE(d.WinExec("NOTEPAD.EXE C:\\DOCS\\readme.txt", SW_SHOWMAXIMIZED), 32);
    const Hwnd pad = d.GetActiveWindow();
    EXPECT_EQ(TitleOf(d, pad), "Notepad - README.TXT");
    EXPECT_TRUE(d.IsZoomed(pad));
    const Hwnd edit = d.GetFocus();
    ASSERT_EQ(d.GetWindow(pad, GW_CHILD), edit);
    // Return is stored as CR LF and the backspace takes the x away again, so five characters leave
    // "Hi\r\n". The cast keeps a char from being sign-extended into wParam.
    for (char c : std::string("Hi\rx\b")) d.PostMessage(edit, WM_CHAR, static_cast<std::uint8_t>(c), 0);
    Message m;
    d.PeekMessage(m, 0, 0, 0, PM_NOREMOVE);  // the program runs when this one yields
    EXPECT_EQ(d.FullText(edit), "Hi\r\n");
    // File > Exit through the menu the scripts choose by position.
    const Hmenu file = d.GetSubMenu(d.GetMenu(pad), 0);
    // A position past the last menu gives 0, not some other menu.
    EXPECT_EQ(d.GetSubMenu(d.GetMenu(pad), 9), 0);
    EXPECT_EQ(d.GetMenuItemID(d.GetMenu(pad), 0), 0xFFFF) << "a pop-up has no id";
    d.PostMessage(pad, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    d.PeekMessage(m, 0, 0, 0, PM_NOREMOVE);
    EXPECT_TRUE(d.IsIconic(pad));
    // Sent, not posted, so the window is gone without a yield, and its edit child goes with it.
    d.SendMessage(pad, WM_COMMAND, d.GetMenuItemID(file, 2), 0);
    EXPECT_FALSE(d.IsWindow(pad));
    EXPECT_FALSE(d.IsWindow(edit));
    const std::string t = out.str();
    EXPECT_NE(t.find("run cmdline=\"NOSUCH.EXE\" show=1 result=2\n"), std::string::npos) << t;
    EXPECT_NE(t.find("post hwnd="), std::string::npos);
    EXPECT_NE(t.find("msg=WM_SYSCOMMAND wparam=0xF020 lparam=0x00000000"), std::string::npos) << t;
    EXPECT_NE(t.find("edit hwnd="), std::string::npos);
    EXPECT_NE(t.find("destroy hwnd="), std::string::npos);
}

TEST(SimPrograms, PostedKeystrokesAreTranslatedUnderTheKeyboardState) {
    SimDesktop d;
    d.WinExec("NOTEPAD.EXE", SW_SHOWNORMAL);
    const Hwnd edit = d.GetFocus();
    EXPECT_TRUE(d.Supports(DesktopFeature::KeystrokeTranslation));
    Message m;
    auto press = [&](std::uint8_t vk, std::uint8_t modifier, std::uint16_t down, std::uint16_t up) {
        // A modifier of 0 sets the entry of code 0, which is no virtual key, so such a press
        // counts as unmodified.
        KeyboardState keys{};
        d.GetKeyboardState(keys);
        keys[modifier] = kKeyDown;
        d.SetKeyboardState(keys);
        d.PostMessage(edit, down, vk, 1);
        d.PeekMessage(m, 0, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE);  // the program runs now
        // The high bits of lParam mark a release of a key that was down; the low word is the
        // repeat count. The modifier is cleared only after the first yield, so the program has met
        // the key press while it was still held.
        d.PostMessage(edit, up, vk, 0xC0000001);
        keys[modifier] = 0;
        d.SetKeyboardState(keys);
        d.PeekMessage(m, 0, WM_KEYFIRST, WM_KEYLAST, PM_NOREMOVE);
    };
    press('A', VK_SHIFT, WM_KEYDOWN, WM_KEYUP);
    press('B', 0, WM_KEYDOWN, WM_KEYUP);
    press('1', VK_SHIFT, WM_KEYDOWN, WM_KEYUP);
    press(VK_RETURN, 0, WM_KEYDOWN, WM_KEYUP);
    press('C', VK_CONTROL, WM_KEYDOWN, WM_KEYUP);     // a control character: not text
    press('X', VK_MENU, WM_SYSKEYDOWN, WM_SYSKEYUP);  // Alt+X is a system character
    press(VK_F1, 0, WM_KEYDOWN, WM_KEYUP);            // types nothing
    // Shift+A gives A, a plain B gives b, Shift+1 gives ! and Return the line break; the last
    // three presses add nothing.
    EXPECT_EQ(d.FullText(edit), "Ab!\r\n");
}

TEST(SimPrograms, DosPromptIsADosTaskAndTasksAreCounted) {
    SimDesktop d;
    // The program itself is the one task; the two started below make three, the hidden one
    // included.
    EXPECT_EQ(d.GetNumTasks(), 1);
    d.WinExec("COMMAND.COM", SW_SHOWNORMAL);
    const Hwnd dos = d.GetActiveWindow();
    EXPECT_TRUE(d.IsDosProgramTask(d.GetWindowTask(dos)));
    d.WinExec("NOTEPAD", SW_HIDE);
    EXPECT_EQ(d.GetActiveWindow(), dos) << "a hidden start does not activate";
    // GW_HWNDFIRST gives the topmost sibling, so this would fail if the prompt itself were first.
    EXPECT_FALSE(d.IsDosProgramTask(d.GetWindowTask(d.GetWindow(dos, GW_HWNDFIRST))));
    EXPECT_EQ(d.GetNumTasks(), 3);
}

TEST(SimPrograms, DialogButtonsClickOnTheirKeysAndOkOrCancelClose) {
    struct Row {
        const char* button;
        std::uint16_t msg;
        std::uint8_t vk;
        bool closes;
    };
    // Space clicks when it is released, Return and Escape when they are pressed.
    const Row rows[] = {
        {"Help", WM_KEYUP, VK_SPACE, false},  // a click the dialog does not close on
        {"Help", WM_KEYDOWN, 'A', false},     // no click
        {"Cancel", WM_KEYUP, VK_SPACE, true},
        {"OK", WM_KEYDOWN, VK_RETURN, true},    // the focused button is the default one
        {"Help", WM_KEYDOWN, VK_ESCAPE, true},  // Escape is the dialog's Cancel
    };
    for (const Row& r : rows) {
        std::ostringstream out;
        SimDesktop d(Scenario{}, &out);
        ASSERT_GE(d.WinExec("SETUP.EXE", SW_SHOWNORMAL), 32);
        const Hwnd dialog = d.GetActiveWindow();
        EXPECT_EQ(TitleOf(d, dialog), "Setup");
        EXPECT_EQ(TitleOf(d, d.GetFocus()), "OK");
        Hwnd button = 0;
        for (Hwnd c = d.GetWindow(dialog, GW_CHILD); c != 0; c = d.GetWindow(c, GW_HWNDNEXT))
            if (TitleOf(d, c) == r.button) button = c;
        ASSERT_NE(button, 0) << r.button;
        d.PostMessage(button, r.msg, r.vk, 0);
        Message m;
        d.PeekMessage(m, 0, 0, 0, PM_NOREMOVE);
        EXPECT_EQ(d.IsWindow(dialog), !r.closes) << r.button << " " << int(r.vk);
        // Help's click sends WM_COMMAND too, though the dialog stays open; only the letter leaves
        // no command in the transcript.
        EXPECT_EQ(out.str().find("msg=WM_COMMAND") != std::string::npos, r.vk != 'A') << out.str();
    }
}

TEST(SimClipboard, TextFormatsNeedOpenAndEmptyAndGiveEachOther) {
    std::ostringstream out;
    SimDesktop d(test::ScenarioOf("clipboard \"start\""), &out);
    SimClipboard clip(d);
    std::string t;
    EXPECT_FALSE(clip.GetText(CF_TEXT, t)) << "closed";
    ASSERT_TRUE(clip.Open(0));
    EXPECT_FALSE(clip.Open(0));
    // The scenario's text can be read in the OEM format as well, as can text set later as CF_TEXT.
    EXPECT_TRUE(clip.GetText(CF_OEMTEXT, t));
    EXPECT_EQ(t, "start");
    // Opening is not enough to write: the old contents must be emptied first.
    EXPECT_FALSE(clip.SetText(CF_TEXT, "x")) << "not emptied";
    EXPECT_TRUE(clip.Empty());
    EXPECT_FALSE(clip.IsFormatAvailable(CF_TEXT));
    EXPECT_FALSE(clip.SetText(2, "bitmap?"));
    EXPECT_TRUE(clip.SetText(CF_TEXT, "new\ntext"));
    EXPECT_EQ(clip.AvailableFormats(), (std::vector<std::uint16_t>{CF_TEXT, CF_OEMTEXT}));
    EXPECT_TRUE(clip.Close());
    // Only the emptying and the successful set are logged; opening, reading, closing and the
    // refused calls leave no line.
    EXPECT_EQ(out.str(), "0 clipboard empty\n0 clipboard format=CF_TEXT text=\"new\\ntext\"\n");
}

TEST(SimKeys, ScriptedKeysReachOnlyAnInstalledHookOneEventPerYield) {
    SimDesktop d(test::ScenarioOf("key Shift+\"a\" F1"));
    Message m;
    // A yield with no hook installed uses up no key: the list below still begins with Shift going
    // down.
    d.PeekMessage(m, 0, 0, 0, PM_NOREMOVE);
    std::vector<std::pair<std::uint16_t, bool>> seen;
    bool shiftDownAtA = false;
    ASSERT_TRUE(d.SetKeyboardHook([&](std::int16_t, std::uint16_t vk, std::uint32_t l) -> std::int32_t {
        seen.push_back({vk, (l & 0x80000000u) != 0});
        if (vk == 'A' && !(l & 0x80000000u)) shiftDownAtA = (d.GetKeyState(VK_SHIFT) & 0x8000) != 0;
        // Returning 0 for Shift lets its press into the key state, which is what the check on A
        // reads, and lets its release clear it again.
        return vk == VK_SHIFT ? 0 : 1;  // Shift reaches the system; the rest is swallowed
    }));
    // A second hook is refused while the first is installed, which stays in charge.
    EXPECT_FALSE(d.SetKeyboardHook([](std::int16_t, std::uint16_t, std::uint32_t) { return 0; }));
    // Six events are expected, so two of the eight yields are spare and must deliver nothing more.
    for (int i = 0; i < 8; ++i) d.PeekMessage(m, 0, 0, 0, PM_NOREMOVE);
    EXPECT_TRUE(shiftDownAtA);
    const std::vector<std::pair<std::uint16_t, bool>> want{{VK_SHIFT, false}, {'A', false},   {'A', true},
                                                           {VK_SHIFT, true},  {VK_F1, false}, {VK_F1, true}};
    EXPECT_EQ(seen, want);
    EXPECT_EQ(d.GetKeyState(VK_SHIFT) & 0x8000, 0);
    EXPECT_TRUE(d.RemoveKeyboardHook());
}

}  // namespace
}  // namespace qv
