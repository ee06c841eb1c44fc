// The expectations a scenario test script carries in its own comment lines. A line that begins
// with `;` followed at once by a letter or `>` is a directive and must be one the runner knows;
// a `;` followed by anything else (a blank, another `;`) is an ordinary comment.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qv::test {

struct ScriptExpectations {
    std::vector<std::string> ordered;                             // ;> fragment
    std::vector<std::string> absent;                              // ;>! fragment
    int exitStatus = 0;                                           // ;exit N
    std::vector<std::string> args;                                // ;args a b
    std::vector<std::string> options;                             // ;option --x=y
    std::vector<std::pair<std::string, std::string>> setupFiles;  // ;setup NAME TEXT
    std::vector<std::string> setupDirs;                           // ;setupdir NAME
    std::vector<std::pair<std::string, std::size_t>> setupFills;  // ;setupfill NAME BYTES
    std::string runName;  // ;run NAME: the script name given instead of this one
    std::vector<std::pair<std::string, std::string>> files;  // ;file NAME TEXT
    std::vector<std::string> noFiles;                        // ;nofile NAME
    std::string scenario;                                    // ;scenario LINE, joined with line breaks
    std::string input;                    // ;stdin LINE, each with a line break: standard input
    std::vector<std::string> errorLines;  // ;stderr fragment, in order
    std::vector<std::string> errors;      // malformed or unknown directives, with their line
};

ScriptExpectations ReadExpectations(const std::string& scriptText);
// The escapes \r \n \t \" \\ \xHH of file contents.
std::string Unescape(const std::string& text, std::string* error);

}  // namespace qv::test
