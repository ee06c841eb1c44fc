// Splitting a command line into words without a shell: blanks, both quotes, backslashes kept.
#include "platform/command_words.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

struct WordsCase {
    const char* line;
    std::vector<std::string> words;
};

TEST(CommandWords, SplitsAsAShellWouldWithoutExpanding) {
    // Quotes join with the text they touch, so a"b c"d is one word, and a pair with nothing inside
    // still gives an empty word where blanks alone give none. Inside double quotes a backslash
    // goes only before a quote or another backslash, so "c\d" keeps its own.
    const WordsCase cases[] = {
        {"NOTEPAD.EXE README.TXT", {"NOTEPAD.EXE", "README.TXT"}},
        {"  calc   \t x  ", {"calc", "x"}},
        {"", {}},
        {"   ", {}},
        {R"(C:\WIN\NOTEPAD.EXE C:\DOC\A.TXT)", {R"(C:\WIN\NOTEPAD.EXE)", R"(C:\DOC\A.TXT)"}},
        {R"(edit "my file.txt" b)", {"edit", "my file.txt", "b"}},
        {R"(edit 'it''s' x)", {"edit", "its", "x"}},
        {R"(a"b c"d)", {"ab cd"}},
        {R"(say "he said \"hi\"" "a\\b" "c\d")", {"say", R"(he said "hi")", R"(a\b)", R"(c\d)"}},
        {R"(say '\"' "")", {"say", R"(\")", ""}},
        {"echo $HOME `rm -rf x` ; ls | wc", {"echo", "$HOME", "`rm", "-rf", "x`", ";", "ls", "|", "wc"}},
    };
    for (const WordsCase& c : cases) {
        // The stale entry proves the output is replaced; starting empty, the blank lines would
        // pass even if nothing were written.
        std::vector<std::string> words{"stale"};
        EXPECT_TRUE(SplitCommandWords(c.line, words)) << c.line;
        EXPECT_EQ(words, c.words) << c.line;
    }
}

TEST(CommandWords, RefusesAnUnclosedQuote) {
    // In the last line the backslash escapes the second quote, so the word is still open at the
    // end.
    for (const char* line : {R"(edit "a.txt)", "edit 'a", R"(x "a\")"}) {
        std::vector<std::string> words{"stale"};
        EXPECT_FALSE(SplitCommandWords(line, words)) << line;
        EXPECT_TRUE(words.empty()) << line;
    }
}

}  // namespace
}  // namespace qv
