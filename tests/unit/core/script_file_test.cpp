// Script files as read: a UTF-8 script (with or without its byte-order mark) becomes ANSI text with
// the characters that have no 8-bit code named by line; any other file is taken byte for byte.
#include "core/script_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace qv {
namespace {

TEST(ScriptFile, ReadsUtf8AsAnsiAndOtherTextByteForByte) {
    struct Case {
        std::string bytes;
        std::string text;
        std::vector<int> warnedLines;
    };
    const Case cases[] = {
        {"BEEP 1\r\n", "BEEP 1\r\n", {}},
        {"\xEF\xBB\xBF"
         "BEEP 1\r\n",
         "BEEP 1\r\n",
         {}},  // the mark alone goes
        {"\xEF\xBB\xBF"
         "$A = \"caf\xC3\xA9\"",
         "$A = \"caf\xE9\"",
         {}},
        {"$A = \"caf\xC3\xA9\"", "$A = \"caf\xE9\"", {}},  // no mark needed
        {"; a\r\n; b \xE4\xB8\xAD\r\n\xE2\x98\x83\xE2\x98\x83", "; a\r\n; b ?\r\n??", {2, 3, 3}},
        {"a\rb\n\r\n\xC2\x80", "a\rb\n\r\n?", {4}},    // every kind of line end counts
        {"$A = \"\xC2\x81\"", "$A = \"\x81\"", {}},    // an undefined code, as a saved file holds it
        {"$A = \"caf\xE9\"", "$A = \"caf\xE9\"", {}},  // Windows-1252
        {"\xEF\xBB\xBF"
         "caf\xE9",
         "caf\xE9",
         {}},                          // marked, yet not UTF-8
        {"\xEF\xBB", "\xEF\xBB", {}},  // half a mark is text
    };
    for (const Case& c : cases) {
        std::vector<ScriptWarning> warnings;
        EXPECT_EQ(ScriptTextOfBytes(c.bytes, warnings), c.text) << c.bytes;
        std::vector<int> lines;
        for (const ScriptWarning& w : warnings) lines.push_back(w.line);
        EXPECT_EQ(lines, c.warnedLines) << c.bytes;
    }
}

// A script saved in UTF-8 reads back byte for byte, the five codes Windows-1252 leaves undefined
// included.
TEST(ScriptFile, EveryByteOfASavedUtf8ScriptReadsBack) {
    std::string text;
    for (int c = 1; c < 256; ++c) text += static_cast<char>(c);
    for (ScriptEncoding encoding : {ScriptEncoding::Utf8, ScriptEncoding::Utf8WithMark}) {
        const std::string bytes = ScriptBytesOfText(text, encoding);
        std::vector<ScriptWarning> warnings;
        EXPECT_EQ(ScriptTextOfBytes(bytes, warnings), text);
        EXPECT_TRUE(warnings.empty());
        EXPECT_EQ(ScriptEncodingOfBytes(bytes), encoding);
    }
}

std::string ReportOf(const std::vector<ScriptWarning>& warnings) {
    std::FILE* out = std::tmpfile();
    if (out == nullptr) return "no temporary file";
    ReportScriptWarnings(out, "F.QVR", warnings);
    std::rewind(out);
    char buf[256] = {};
    const std::size_t n = std::fread(buf, 1, sizeof buf - 1, out);
    std::fclose(out);
    return std::string(buf, n);
}

// One line a script: the first character with its line, then how many more, and the last line.
TEST(ScriptFile, ReportsTheReplacedCharactersInOneLine) {
    EXPECT_EQ(ReportOf({}), "");
    EXPECT_EQ(ReportOf({{2, 0x4E2D}}),
              "quorvale: F.QVR:2: character U+4E2D has no 8-bit form; read as '?'\n");
    std::vector<ScriptWarning> many(10900, ScriptWarning{3, 0x4E2D});
    many.back().line = 900;
    EXPECT_EQ(ReportOf(many),
              "quorvale: F.QVR:3: character U+4E2D has no 8-bit form; read as '?' (and 10899 more such "
              "characters, the last on line 900)\n");
}

}  // namespace
}  // namespace qv
