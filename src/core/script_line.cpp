// The language's view of a raw line (see script_line.h).
#include "core/script_line.h"

#include <cstring>

namespace qv {

void PrepareScriptLine(int index, Text& line) {
    if (index == 0 && line[0] == '#' && line[1] == '!') {
        line.clear();
        return;
    }
    if (std::memchr(line.c_str(), '\t', line.size()) == nullptr) return;
    // Quotes pair up as literals do; a doubled quote inside one toggles twice, which leaves the
    // state as it was, so the literal's own rule needs no case of its own here.
    char copy[Text::kCapacity + 1];
    bool quoted = false;
    std::size_t n = 0;
    for (; n < line.size(); ++n) {
        const char c = line[n];
        if (c == '"') quoted = !quoted;
        copy[n] = c == '\t' && !quoted ? ' ' : c;
    }
    line.assign(std::string_view(copy, n));
}

int UnclosedQuoteAt(const Text& line) {
    int open = -1;
    for (std::size_t n = 0; n < line.size(); ++n)
        if (line[n] == '"') open = open < 0 ? static_cast<int>(n) : -1;
    return open;
}

bool IsStatementLine(const Text& line) {
    const char* first = line.c_str();
    while (*first == ' ') ++first;
    return *first != '\0' && *first != ';' && *first != ':';
}

}  // namespace qv
