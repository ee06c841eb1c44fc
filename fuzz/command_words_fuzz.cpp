// Fuzz target: arbitrary bytes as a RUN command line, split into words with no shell. Every word
// comes from the line's own characters, and words quoted back into a line split the same again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/command_words.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> words;
    if (!qv::SplitCommandWords(line, words)) {
        if (!words.empty()) __builtin_trap();
        return 0;
    }
    std::size_t total = 0;
    std::string quoted;
    for (const std::string& w : words) {
        total += w.size();
        quoted += " '";
        for (const char c : w) quoted += c == '\'' ? std::string("'\"'\"'") : std::string(1, c);
        quoted += "'";
    }
    if (total > size) __builtin_trap();
    std::vector<std::string> again;
    if (!qv::SplitCommandWords(quoted, again) || again != words) __builtin_trap();
    return 0;
}
