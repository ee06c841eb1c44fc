// Colouring script lines (see script_colouring.h). A line is read as the parser reads it: blanks,
// then a comment, a label or a statement whose first word may be a command.
#include "shell/script_colouring.h"

#include <string>
#include <utility>

#include "core/command_table.h"
#include "dos/ansi_case.h"
#include "values/int_keywords.h"
#include "values/string_keywords.h"

namespace qv {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsWordChar(char c) {
    return IsLetter(c) || (c >= '0' && c <= '9') || c == '_';
}

// Each variable family's sigil and colour.
constexpr std::pair<char, ScriptColour> kSigilColours[] = {
    {'#', ScriptColour::IntVariable},
    {'!', ScriptColour::LongVariable},
    {'$', ScriptColour::StringVariable},
    {'@', ScriptColour::HandleVariable},
};

bool VariableColour(char sigil, ScriptColour& colour) {
    for (const auto& [c, family] : kSigilColours)
        if (c == sigil) {
            colour = family;
            return true;
        }
    return false;
}

bool IsKeyword(const std::string& word) {
    return IntKeywordNamed(word.c_str()) != nullptr || StringKeywordNamed(word.c_str()) != nullptr;
}

// The end of a variable reference at line[i] (a sigil), or i when none starts there: a letter, or
// an element whose index runs to the closing bracket (or the line's end).
std::size_t VariableEnd(std::string_view line, std::size_t i) {
    if (i + 1 >= line.size()) return i;
    if (IsLetter(line[i + 1])) return i + 2;
    if (line[i + 1] != '[') return i;
    std::size_t close = line.find(']', i + 2);
    return close == std::string_view::npos ? line.size() : close + 1;
}

// The length of the command word at line[i] (followed by a blank or the line's end), or 0.
std::size_t CommandWordAt(std::string_view line, std::size_t i) {
    const std::string rest(line.substr(i));
    int length = 0;
    const int number = MatchCommandWord(rest.c_str(), &length);
    return number > 0 && number <= kLastMatchedCommand ? static_cast<std::size_t>(length) : 0;
}

// The spans of a statement's arguments and operands, from `from` on. In an IF the first word that
// is a command and no keyword begins the command the condition guards.
void ColourOperands(std::string_view line, std::size_t from, bool inIf, std::vector<ColourSpan>& spans) {
    std::size_t i = from;
    while (i < line.size()) {
        const char c = line[i];
        ScriptColour colour;
        if (c == '"') {
            std::size_t close = line.find('"', i + 1);
            std::size_t end = close == std::string_view::npos ? line.size() : close + 1;
            spans.push_back({i, end - i, ScriptColour::String});
            i = end;
        } else if (VariableColour(c, colour) && VariableEnd(line, i) > i) {
            std::size_t end = VariableEnd(line, i);
            spans.push_back({i, end - i, colour});
            i = end;
        } else if (IsLetter(c)) {
            std::size_t end = i;
            while (end < line.size() && IsWordChar(line[end])) ++end;
            const std::string word(line.substr(i, end - i));
            if (IsKeyword(word)) {
                spans.push_back({i, end - i, ScriptColour::Keyword});
            } else if (inIf && CommandWordAt(line, i) == end - i) {
                spans.push_back({i, end - i, ScriptColour::Command});
                return ColourOperands(line, end, AnsiEqualIgnoringCase(word, "IF"), spans);
            }
            i = end;
        } else {
            ++i;
        }
    }
}

}  // namespace

std::vector<ColourSpan> ColourLine(std::string_view line) {
    std::vector<ColourSpan> spans;
    std::size_t i = 0;
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i == line.size()) return spans;
    // A comment line, and a label line, are whole.
    if (line[i] == ';') return {{i, line.size() - i, ScriptColour::Comment}};
    if (line[i] == ':') return {{i, line.size() - i, ScriptColour::Label}};
    const std::size_t length = CommandWordAt(line, i);
    const bool isIf = length > 0 && AnsiEqualIgnoringCase(line.substr(i, length), "IF");
    if (length > 0) spans.push_back({i, length, ScriptColour::Command});
    ColourOperands(line, i + length, isIf, spans);
    return spans;
}

}  // namespace qv
