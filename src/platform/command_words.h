// Splitting a program's command line into its words, as a shell splits them but with no shell
// run: the desktops start a program from these words directly, so nothing in the line is
// expanded or executed. Shared by every backend that starts programs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Blanks and tabs separate words; a double- or single-quoted part belongs to its word, quotes
// removed ("a b"c is one word, a bc). A backslash is an ordinary character, since DOS paths are
// made of them, except that inside double quotes \" stands for a quote and \\ for a backslash.
// False (words emptied) when a quote is not closed.
bool SplitCommandWords(std::string_view line, std::vector<std::string>& words);

}  // namespace qv
