// Fuzz target: arbitrary bytes as an INI file, one entry written into it. The entry reads back and
// every other entry reads as it did.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dos/ini_text.h"

namespace {

constexpr const char* kSections[] = {"a", "b", "windows"};
constexpr const char* kKeys[] = {"k", "x", "MouseSpeed"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    // The first byte picks the entry written; the rest is the file.
    const char* section = kSections[data[0] % 3];
    const char* key = kKeys[(data[0] / 3) % 3];
    const std::string_view content(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string out = qv::IniWithEntry(content, section, key, "v");
    const std::optional<std::string> back = qv::IniLookup(out, section, key);
    if (!back || *back != "v") __builtin_trap();
    for (const char* s : kSections)
        for (const char* k : kKeys) {
            if (std::string_view(s) == section && std::string_view(k) == key) continue;
            if (qv::IniLookup(content, s, k) != qv::IniLookup(out, s, k)) __builtin_trap();
        }
    return 0;
}
