// Fuzz target: arbitrary bytes as a script file, converted as the runner and the editor load it.
// The text never grows, a warning names a line of the file, and a text whose every character came
// from the file is written back as the same bytes (the encoding without a byte-order mark).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/script_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<qv::ScriptWarning> warnings;
    const std::string text = qv::ScriptTextOfBytes(bytes, warnings);
    if (text.size() > size) __builtin_trap();
    for (const qv::ScriptWarning& w : warnings)
        if (w.line < 1 || static_cast<std::size_t>(w.line) > size + 1) __builtin_trap();
    if (warnings.empty()) {
        // What is written back is the file, less a byte-order mark at most.
        const std::string back = qv::ScriptBytesOfText(text, qv::ScriptEncodingOfBytes(bytes));
        if (back.size() > size || size - back.size() > 3 || bytes.substr(size - back.size()) != back)
            __builtin_trap();
    }
    return 0;
}
