// The recorder's script: each key written so that the language's own key-string reader gives the
// same key back, keys merged into lines that stay within the line length, pauses, clicks and the
// keys that ended the recording.
#include <gtest/gtest.h>

#include "app/script_recording.h"
#include "commands/input/key_string.h"
#include "platform/virtual_keys.h"

namespace qv {
namespace {

RecordedKey Char(unsigned char ch, bool ctrl = false, bool alt = false) {
    RecordedKey k;
    k.ch = ch;
    k.ctrl = ctrl;
    k.alt = alt;
    return k;
}

RecordedKey Named(std::uint8_t vk, bool shift = false, bool ctrl = false) {
    RecordedKey k;
    k.vk = vk;
    k.shift = shift;
    k.ctrl = ctrl;
    return k;
}

TEST(ScriptRecording, EveryKeyReadsBackAsTheKeyRecorded) {
    const RecordedKey keys[] = {
        Char('a'),
        Char('A'),
        Char('/'),
        Char('"'),
        Char(' '),
        Char('}'),
        Char(0xE9),
        Char('c', true),
        Char('f', false, true),
        Char('C', true),
        Char('/', true),
        Named(VK_RETURN),
        Named(VK_TAB, true),
        Named(VK_F1),
        Named(VK_F1 + 11),
        Named(VK_F1 + 23),
        Named(VK_NUMPAD0),
        Named(VK_NUMPAD0 + 7),
        Named(VK_MULTIPLY),
        Named(VK_DIVIDE),
        Named(VK_DELETE),
        Named(VK_PRIOR),
        Named(VK_NEXT),
        Named(VK_BACK),
        Named(VK_ESCAPE),
        Named(VK_HOME, false, true),
        Named(VK_PAUSE),
        Named(VK_SNAPSHOT),
        Named(VK_INSERT),
    };
    for (const RecordedKey& key : keys) {
        const std::string token = ScriptRecording::KeyToken(key);
        ASSERT_FALSE(token.empty()) << int(key.ch) << " " << int(key.vk);
        std::size_t pos = 0;
        const ParsedKey parsed = ReadKey(token, pos, KeyDialect::SendKeys);
        EXPECT_EQ(pos, token.size()) << token;  // one key, the whole token
        EXPECT_EQ(parsed.mods.ctrl, key.ctrl) << token;
        EXPECT_EQ(parsed.mods.alt, key.alt) << token;
        if (key.ch != 0) {
            EXPECT_FALSE(parsed.named) << token;
            EXPECT_EQ(parsed.ch, key.ch) << token;
        } else {
            EXPECT_TRUE(parsed.named && parsed.knownName) << token;
            EXPECT_EQ(parsed.vk, key.vk) << token;
            EXPECT_EQ(parsed.mods.shift, key.shift) << token;
        }
    }
    // A brace, which no key string holds, is its key with Shift.
    std::size_t pos = 0;
    const ParsedKey brace = ReadKey(ScriptRecording::KeyToken(Char('{')), pos, KeyDialect::SendKeys);
    EXPECT_TRUE(brace.mods.shift && brace.ch == '[');
    // Keys no key string names are left out (the script says so).
    EXPECT_EQ(ScriptRecording::KeyToken(Char('\x01')), "");
    EXPECT_EQ(ScriptRecording::KeyToken(Named(VK_LBUTTON)), "");
}

TEST(ScriptRecording, WritesActivationsMergedKeysPausesAndClicks) {
    ScriptRecording r;
    r.Activate("rec target", 1000);
    r.Key(Char('h'), 1010);
    r.Key(Char('"'), 1020);
    r.Key(Named(VK_RETURN), 1030);
    r.Key(Char('x'), 3530);          // 2.5 s later: WAIT 3 (units of 990 ms)
    r.Activate("rec target", 3540);  // the same window again adds nothing
    r.Button(RecordedButton::Left, true, 10, 20, 3600);
    r.Button(RecordedButton::Left, false, 10, 20, 3650);
    r.Button(RecordedButton::Right, true, 10, 20, 3700);  // a drag: down here, up there
    r.Button(RecordedButton::Right, false, 30, 40, 3750);
    r.Activate("rec target", 3760);  // after a click the window is named again
    r.Key(Char('y'), 3770);
    r.Untypable("the mouse wheel", 3780);
    r.Untypable("the mouse wheel", 3790);
    // What stopping left: the terminal's window and its Ctrl+C.
    r.Activate("xterm", 3800);
    r.Key(Char('c', true), 3810);
    r.DropStopKeys();
    EXPECT_EQ(r.Script(),
              "; Recorded by quorvale --record.\n"
              "ACTIVATE \"rec target\"\n"
              "SENDKEYS \"h\"\"{ENTER}\"\n"
              "WAIT 3\n"
              "SENDKEYS \"x\"\n"
              "MOUSE MOVE 10 20\n"
              "MOUSE LEFT CLICK\n"
              "MOUSE RIGHT DOWN\n"
              "MOUSE MOVE 30 40\n"
              "MOUSE RIGHT UP\n"
              "ACTIVATE \"rec target\"\n"
              "SENDKEYS \"y\"\n"
              "; the mouse wheel came here and is not recorded\n");
}

TEST(ScriptRecording, AWindowWithoutATitleIsAComment) {
    ScriptRecording r;
    r.Activate("", 0);
    r.Key(Char('a'), 10);
    r.Activate("", 20);  // still the same window
    r.Key(Char('b'), 30);
    EXPECT_EQ(r.Script(),
              "; Recorded by quorvale --record.\n"
              "; the keys below went to a window without a title\n"
              "SENDKEYS \"ab\"\n");
}

TEST(ScriptRecording, LongTypingIsSplitIntoLinesThatFit) {
    ScriptRecording r;
    for (int i = 0; i < 300; ++i) r.Key(i % 10 == 9 ? Char('"') : Char('a'), 1000 + i);
    const std::string script = r.Script();
    std::size_t lines = 0, quotes = 0;
    for (std::size_t at = script.find('\n') + 1; at < script.size(); ++lines) {
        const std::size_t end = script.find('\n', at);
        const std::string line = script.substr(at, end - at);
        EXPECT_LE(line.size(), 255u);
        EXPECT_EQ(line.rfind("SENDKEYS \"", 0), 0u) << line;
        for (char c : line) quotes += c == '"';
        at = end + 1;
    }
    EXPECT_GE(lines, 2u);
    EXPECT_EQ(quotes, lines * 2 + 30 * 2);  // no quote split from its double
}

}  // namespace
}  // namespace qv
