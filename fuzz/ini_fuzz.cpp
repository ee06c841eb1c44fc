// Fuzz target: arbitrary bytes as an INI file, looked up and rewritten with one entry.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "dos/ini_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view content(reinterpret_cast<const char*>(data), size);
    qv::IniLookup(content, "windows", "MouseSpeed");
    std::string rewritten = qv::IniWithEntry(content, "windows", "MouseSpeed", "1");
    // A written entry must read back.
    auto back = qv::IniLookup(rewritten, "windows", "MouseSpeed");
    if (!back || *back != "1") __builtin_trap();
    return 0;
}
