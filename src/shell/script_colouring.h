// The colouring of a script line for the editor: which spans are a command word, a keyword, a
// variable (by its sigil), a quoted string, a comment or a label. The words come from the
// interpreter's own command and keyword tables, so the colours cannot know a word the language
// does not, nor miss one it knows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace qv {

enum class ScriptColour : std::uint8_t {
    Command,
    Keyword,
    IntVariable,     // #
    LongVariable,    // !
    StringVariable,  // $
    HandleVariable,  // @
    String,
    Comment,
    Label,
};

struct ColourSpan {
    std::size_t start = 0;  // byte offset in the line
    std::size_t length = 0;
    ScriptColour colour = ScriptColour::Command;
    bool operator==(const ColourSpan&) const = default;
};

// The coloured spans of one line (8-bit text, no line break), left to right; what is in no span
// keeps the plain colour.
std::vector<ColourSpan> ColourLine(std::string_view line);

}  // namespace qv
