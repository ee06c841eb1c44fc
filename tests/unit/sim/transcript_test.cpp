// The transcript's escaping and line forms, and the scenario's quoted texts reading them back.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/message_box.h"
#include "platform/sim/quoting.h"
#include "platform/sim/sim_message_boxes.h"
#include "sim_test_util.h"

namespace qv {
namespace {

// Covers the text side of the simulated desktop: how strings are escaped for the transcript, how
// message boxes are logged, and how a box style is turned into buttons. Escaping is tested in both
// directions, since scenarios read back the same form that the transcript writes. The box test
// runs no message loop, so its transcript lines carry time 0.
TEST(TranscriptEscaping, EscapesAndReadsBack) {
    struct Row {
        std::string_view raw, escaped;
    };
    const Row rows[] = {
        {"plain", "plain"},
        {"a\nb", "a\\nb"},
        {"say \"hi\"", "say \\\"hi\\\""},
        {"C:\\DIR", "C:\\\\DIR"},
        {"tab\there\r", "tab\\there\\r"},
        {std::string_view("\x01\x7F\xE9", 3), "\\x01\\x7F\\xE9"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(EscapeText(r.raw), r.escaped);
        std::string back, error;
        ASSERT_TRUE(UnescapeText(r.escaped, back, error)) << error;
        // Unescaping must give back the exact bytes, including those written as two upper-case hex
        // digits, such as \xE9.
        EXPECT_EQ(back, r.raw);
    }
    std::string out, error;
    // A lone backslash at the end escapes nothing, and G is not a hex digit; both make the call
    // return false.
    EXPECT_FALSE(UnescapeText("ends\\", out, error));
    EXPECT_FALSE(UnescapeText("\\xG1", out, error));
}

TEST(TranscriptBoxes, OneLinePerBoxWithAnswerOrDefault) {
    std::ostringstream out;
    // One answer for three boxes: the first takes it, and the second falls back on its default
    // button.
    SimDesktop d(test::ScenarioOf("answer No"), &out);
    SimMessageBoxes boxes(d);
    EXPECT_EQ(
        boxes.Show(0x0104, "Unknown command on line 4.\n\nContinue with next line?", "Quorvale", 0x0034),
        IDNO);
    // The third of Abort, Retry and Ignore is the default. The two flags add up to the style
    // 0x0202 in the transcript.
    EXPECT_EQ(boxes.Show(0, "y", "T", MB_ABORTRETRYIGNORE | MB_DEFBUTTON3), IDIGNORE);
    // The low bits name no known set of buttons, so the box fails: it returns 0 and is logged with
    // no answer.
    EXPECT_EQ(boxes.Show(0, "z", "T", 0x0009), 0);
    boxes.Beep(0);
    EXPECT_EQ(
        out.str(),
        "0 box owner=0x0104 caption=\"Quorvale\" text=\"Unknown command on line 4.\\n\\nContinue with next "
        "line?\" style=0x0034 answer=No\n"
        "0 box owner=0x0000 caption=\"T\" text=\"y\" style=0x0202 answer=Ignore default\n"
        "0 box owner=0x0000 caption=\"T\" text=\"z\" style=0x0009 answer=none failed\n"
        "0 beep type=0x0000\n");
}

TEST(BoxStyles, ButtonsAndDefaults) {
    struct Row {
        std::uint16_t style;
        std::vector<std::uint16_t> buttons;
        // 0 when the style has no buttons, as for 0x0006, the first value past the known sets.
        std::uint16_t def;
    };
    const Row rows[] = {
        {MB_OK, {IDOK}, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, {IDOK, IDCANCEL}, IDCANCEL},
        {MB_YESNO | MB_DEFBUTTON3, {IDYES, IDNO}, IDYES},  // a default past the last button: the first
        {MB_RETRYCANCEL | MB_ICONSTOP, {IDRETRY, IDCANCEL}, IDRETRY},
        {0x0006, {}, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(BoxButtons(r.style), r.buttons) << r.style;
        EXPECT_EQ(DefaultBoxButton(r.style), r.def) << r.style;
    }
    // Button names match in any case; an unknown name gives an empty optional, not 0.
    EXPECT_EQ(BoxButtonByName("yEs"), IDYES);
    EXPECT_EQ(BoxButtonName(IDABORT), "Abort");
    EXPECT_EQ(BoxButtonByName("Maybe"), std::nullopt);
}

}  // namespace
}  // namespace qv
