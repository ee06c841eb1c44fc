// The command table and its word lookup.
#include "core/command_table.h"

#include "platform/ansi_case.h"

namespace qv {

namespace {

#define QV_COMMAND_ENTRY(word, handler, gate) {#word, handler, gate},
const CommandEntry kCommands[] = {QV_COMMAND_LIST(QV_COMMAND_ENTRY)};
#undef QV_COMMAND_ENTRY

static_assert(sizeof(kCommands) / sizeof(kCommands[0]) == 123);

// The word matches when the text begins with it (without regard to case) and a space or the end
// of the line follows, so DEL does not capture DELETE.
bool WordMatches(const char* text, const char* word) {
    int i = 0;
    for (; word[i] != '\0'; ++i)
        if (text[i] == '\0' || AnsiUpperChar(text[i]) != word[i]) return false;
    return text[i] == ' ' || text[i] == '\0';
}

}  // namespace

const CommandEntry* CommandByNumber(int number) {
    return number >= 1 && number <= kCommandCount ? &kCommands[number - 1] : nullptr;
}

int MatchCommandWord(const char* text) {
    for (int n = 1; n <= kLastMatchedCommand; ++n)
        if (WordMatches(text, kCommands[n - 1].word)) return n;
    return 0;
}

}  // namespace qv
