// The command table and its word lookup. A line's first word is looked up in a hash index built
// from the table at compile time, so the cost of a lookup is the length of the word, not the
// number of commands.
#include "core/command_table.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "dos/ansi_case.h"

namespace qv {

namespace {

#define QV_COMMAND_ENTRY(word, handler, gate) {#word, handler, gate},
constexpr CommandEntry kCommands[] = {QV_COMMAND_LIST(QV_COMMAND_ENTRY)};
#undef QV_COMMAND_ENTRY

static_assert(sizeof(kCommands) / sizeof(kCommands[0]) == 123);

constexpr int WordLength(const char* word) {
    int n = 0;
    while (word[n] != '\0') ++n;
    return n;
}

constexpr int LongestWord() {
    int longest = 0;
    for (const CommandEntry& e : kCommands)
        if (WordLength(e.word) > longest) longest = WordLength(e.word);
    return longest;
}

constexpr int kLongestWord = LongestWord();
// A power of two, over twice the number of words: probe chains stay a step or two long.
constexpr std::size_t kSlots = 256;
static_assert(kSlots >= 2 * kLastMatchedCommand && (kSlots & (kSlots - 1)) == 0);

// FNV-1a over the upper-case word.
constexpr std::uint32_t kHashStart = 2166136261u;
constexpr std::uint32_t HashStep(std::uint32_t h, char c) {
    return (h ^ static_cast<unsigned char>(c)) * 16777619u;
}

constexpr std::uint32_t HashWord(const char* word, int length) {
    std::uint32_t h = kHashStart;
    for (int i = 0; i < length; ++i) h = HashStep(h, word[i]);
    return h;
}

// AnsiUpperChar as a table: the lookup runs for every command line.
constexpr std::array<char, 256> BuildUpperTable() {
    std::array<char, 256> upper{};
    for (int c = 0; c < 256; ++c) upper[c] = static_cast<char>(AnsiUpperChar(static_cast<unsigned char>(c)));
    return upper;
}

constexpr std::array<char, 256> kUpper = BuildUpperTable();

constexpr bool SameWord(const char* a, const char* b, int length) {
    for (int i = 0; i < length; ++i)
        if (a[i] != b[i]) return false;
    return a[length] == '\0';
}

// Slot -> command number (0: empty), open addressing with linear probing. Only the matched words
// go in, each once; were a word listed twice, the first would keep it, as a scan in order would.
using WordIndex = std::array<std::uint8_t, kSlots>;
static_assert(kLastMatchedCommand <= UINT8_MAX);

constexpr WordIndex BuildIndex() {
    WordIndex index{};
    for (int n = 1; n <= kLastMatchedCommand; ++n) {
        const char* word = kCommands[n - 1].word;
        const int length = WordLength(word);
        std::size_t slot = HashWord(word, length) & (kSlots - 1);
        bool listed = false;
        for (; index[slot] != 0 && !listed; slot = (slot + 1) & (kSlots - 1))
            listed = SameWord(kCommands[index[slot] - 1].word, word, length);
        if (!listed) index[slot] = static_cast<std::uint8_t>(n);
    }
    return index;
}

constexpr WordIndex kWordIndex = BuildIndex();

}  // namespace

const CommandEntry* CommandByNumber(int number) {
    return number >= 1 && number <= kCommandCount ? &kCommands[number - 1] : nullptr;
}

// The word is everything up to the first space or the end of the line, compared without regard
// to case, so DEL does not capture DELETE and "BEEP,3" is no command.
int MatchCommandWord(const char* text, int* wordLength) {
    char word[kLongestWord];
    int length = 0;
    std::uint32_t hash = kHashStart;
    for (; text[length] != ' ' && text[length] != '\0'; ++length) {
        if (length == kLongestWord) return 0;  // longer than any command word
        word[length] = kUpper[static_cast<unsigned char>(text[length])];
        hash = HashStep(hash, word[length]);
    }
    for (std::size_t slot = hash & (kSlots - 1); kWordIndex[slot] != 0; slot = (slot + 1) & (kSlots - 1)) {
        const int n = kWordIndex[slot];
        if (SameWord(kCommands[n - 1].word, word, length)) {
            if (wordLength) *wordLength = length;
            return n;
        }
    }
    return 0;
}

}  // namespace qv
