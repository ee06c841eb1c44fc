// ScriptText: line counts and the lines a run reads, cut to 255 characters.
#include "core/script_text.h"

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

}  // namespace
}  // namespace qv
