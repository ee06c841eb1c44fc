// Splitting a command line into words without a shell.
#include "platform/command_words.h"

namespace qv {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

bool SplitCommandWords(std::string_view line, std::vector<std::string>& words) {
    words.clear();
    std::string word;
    bool inWord = false;
    char quote = '\0';  // the quote that opened the part being read, or none
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quote == '\0' && IsBlank(c)) {
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
            continue;
        }
        inWord = true;
        if (quote == '\0' && (c == '"' || c == '\'')) {
            quote = c;
        } else if (c == quote) {
            quote = '\0';
        } else if (quote == '"' && c == '\\' && i + 1 < line.size() &&
                   (line[i + 1] == '"' || line[i + 1] == '\\')) {
            word += line[++i];
        } else {
            word += c;
        }
    }
    if (quote != '\0') {
        words.clear();
        return false;
    }
    if (inWord) words.push_back(std::move(word));
    return true;
}

}  // namespace qv
