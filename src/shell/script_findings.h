// What a checker finds in the script as it is typed, for the editor to underline: the seam between
// the editor and whatever checks the text. The editor asks the source again a moment after each
// change, and shows each finding's message when the pointer rests on its underline.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct ScriptFinding {
    int line = 1;    // from 1
    int column = 1;  // from 1, in bytes of the line
    int length = 0;  // bytes underlined; 0 underlines to the line's end
    std::string message;
    bool warning = false;  // a warning is underlined apart from an error
};

// The findings in a whole script text (8-bit, CR LF between lines).
using FindingsSource = std::function<std::vector<ScriptFinding>(std::string_view text)>;

}  // namespace qv
