// Fuzz target: arbitrary bytes as a command line, its words separated by NUL bytes. The options
// are read or refused with a reason; never both, never neither.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> words{"quorvale"};
    std::string word;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word.push_back(static_cast<char>(data[i]));
        }
    }
    if (!word.empty()) words.push_back(word);
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const qv::OptionsResult result = qv::ParseOptions(static_cast<int>(words.size()), argv.data());
    if (result.options.has_value() == !result.error.empty()) __builtin_trap();
    return 0;
}
