// Nearest command word by edit distance (see command_suggest.h).
#include "core/command_suggest.h"

#include <algorithm>
#include <cstring>

#include "core/command_table.h"
#include "dos/ansi_case.h"

namespace qv {

namespace {

// Longer words than this are no misspelt command: no command word is half as long.
constexpr std::size_t kLongestCompared = 32;

// Levenshtein distance, case ignored, over two short texts.
int EditDistance(std::string_view a, std::string_view b) {
    int row[kLongestCompared + 1];
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const int above = row[j];
            const bool same = AnsiUpperChar(a[i - 1]) == AnsiUpperChar(b[j - 1]);
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

const char* NearestCommandWord(std::string_view word) {
    if (word.empty() || word.size() > kLongestCompared) return nullptr;
    // Two edits catch a dropped, doubled or swapped letter; a word of three letters or fewer
    // may differ in one only, or every short word would suggest something.
    const int allowed = word.size() <= 3 ? 1 : 2;
    const char* best = nullptr;
    int bestDistance = allowed + 1;
    for (int n = 1; n <= kLastMatchedCommand; ++n) {
        const char* candidate = CommandByNumber(n)->word;
        if (std::strlen(candidate) > kLongestCompared) continue;
        const int d = EditDistance(word, candidate);
        if (d < bestDistance) {
            bestDistance = d;
            best = candidate;
        }
    }
    return best;
}

}  // namespace qv
