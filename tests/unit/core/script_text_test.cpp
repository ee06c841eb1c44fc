// ScriptText: line counts and the lines a run reads, cut to 255 characters.
#include "core/script_text.h"

#include "core/script_line.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/edit_text.h"
#include "support/fresh_context.h"

namespace qv {
namespace {

TEST(ScriptText, CountsAndFetchesLines) {
    test::FreshContext fc;
    TextBuffer script;
    fc->platform.script = &script;
    Text line("stale");

    script.SetText(std::string(300, 'x') + "\r\n\r\nlast\r\n");
    EXPECT_EQ(CountLines(*fc), 4);  // the final line break opens one more, empty line
    FetchLine(*fc, 0, line);
    EXPECT_EQ(line.str(), std::string(255, 'x'));
    FetchLine(*fc, 1, line);
    EXPECT_TRUE(line.empty());
    FetchLine(*fc, 2, line);
    EXPECT_EQ(line.view(), "last");

    script.SetText("");
    EXPECT_EQ(CountLines(*fc), 1);
    // Line numbers are 16-bit: a longer text is counted up to the last line a run can reach.
    script.SetText(std::string(40000, '\n'));
    EXPECT_EQ(CountLines(*fc), 32767);
}

// The language's view of a raw line: the #! line, and tabs as spaces outside quoted text.
TEST(ScriptText, PreparesLinesAsTheLanguageReadsThem) {
    struct Row {
        int index;
        const char* raw;
        const char* read;
    } rows[] = {
        {0, "#!/usr/bin/env quorvale", ""},
        {1, "#!/usr/bin/env quorvale", "#!/usr/bin/env quorvale"},  // only the first line
        {0, "#A = 1", "#A = 1"},
        {0, "\tBEEP\t1", " BEEP 1"},
        {3, "MESSAGE\t\"a\tb\"\t\"c\"", "MESSAGE \"a\tb\" \"c\""},
        {3, "MESSAGE \"say \"\"\t\"\"\"\t5", "MESSAGE \"say \"\"\t\"\"\" 5"},
        {3, "MESSAGE \"open\tto the end", "MESSAGE \"open\tto the end"},
    };
    for (const Row& r : rows) {
        Text line(r.raw);
        PrepareScriptLine(r.index, line);
        EXPECT_EQ(line.view(), r.read) << r.raw;
    }
    EXPECT_EQ(UnclosedQuoteAt(Text("MESSAGE \"a\" & \"b")), 14);
    EXPECT_EQ(UnclosedQuoteAt(Text("MESSAGE \"a \"\"b\"\" c\"")), -1);
}

}  // namespace
}  // namespace qv
