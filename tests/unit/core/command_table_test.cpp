// The command word lookup over the whole table: every word is found in any case and only as a
// whole word; the words the table holds but never matches stay unmatched.
#include "core/command_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace qv {
namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Mixed(std::string s) {
    for (std::size_t i = 0; i < s.size(); i += 2)
        s[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[i])));
    return s;
}

TEST(CommandTable, EveryMatchedWordIsFoundInAnyCaseAsAWholeWord) {
    for (int n = 1; n <= kLastMatchedCommand; ++n) {
        const std::string word = CommandByNumber(n)->word;
        for (const std::string& spelled : {word, Lower(word), Mixed(word)}) {
            EXPECT_EQ(MatchCommandWord(spelled.c_str()), n) << spelled;
            EXPECT_EQ(MatchCommandWord((spelled + " 1, 2").c_str()), n) << spelled;
        }
        // One letter more or less is another word, or none.
        const std::string longer = word + "X", shorter = word.substr(0, word.size() - 1);
        EXPECT_NE(MatchCommandWord(longer.c_str()), n) << longer;
        EXPECT_NE(MatchCommandWord(shorter.c_str()), n) << shorter;
        EXPECT_EQ(MatchCommandWord((word + "\t1").c_str()), 0) << word;
    }
}

TEST(CommandTable, WordsPastTheMatchedOnesAndNonWordsAreNotFound) {
    for (int n = kLastMatchedCommand + 1; n <= kCommandCount; ++n)
        EXPECT_EQ(MatchCommandWord(CommandByNumber(n)->word), 0) << CommandByNumber(n)->word;
    const char* cases[] = {"",
                           " BEEP",
                           "BEEP,3",
                           "GETCURSORIMAGEX",
                           "SETDIRECTORYSETDIRECTORY",
                           "\xC9"
                           "XECUTE",
                           "B\xC9"
                           "EP"};
    for (const char* text : cases) EXPECT_EQ(MatchCommandWord(text), 0) << text;
}

}  // namespace
}  // namespace qv
