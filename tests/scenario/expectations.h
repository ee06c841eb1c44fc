// The expectations a scenario test script carries in its own comment lines.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qv::test {

struct ScriptExpectations {
    std::vector<std::string> ordered;   // ;> fragment
    std::vector<std::string> absent;    // ;>! fragment
    int exitStatus = 0;                 // ;exit N
    std::vector<std::string> args;      // ;args a b
    std::vector<std::string> options;   // ;option --x=y
    std::vector<std::pair<std::string, std::string>> setupFiles;  // ;setup NAME TEXT
    std::vector<std::string> setupDirs;                           // ;setupdir NAME
    std::vector<std::pair<std::string, std::size_t>> setupFills;  // ;setupfill NAME BYTES
    std::string runName;                // ;run NAME: the script name given instead of this one
    std::vector<std::pair<std::string, std::string>> files;       // ;file NAME TEXT
    std::vector<std::string> noFiles;                             // ;nofile NAME
    std::string scenario;               // ;scenario LINE, joined with line breaks
    std::vector<std::string> errors;    // malformed directives
};

ScriptExpectations ReadExpectations(const std::string& scriptText);
// The escapes \r \n \t \" \\ \xHH of file contents.
std::string Unescape(const std::string& text, std::string* error);

}  // namespace qv::test
