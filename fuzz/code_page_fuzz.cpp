// Fuzz target: arbitrary bytes through the Windows-1252 codec and the host-name mapping. ANSI text
// survives the trip to UTF-8 and back; a host name scripts can see maps back to the same host name,
// and one scripts cannot see is never given a script name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dos/ansi_unicode.h"
#include "dos/code_page.h"
#include "dos/dos_host_name.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string ansi;
    if (!qv::Utf8ToAnsiExact(qv::AnsiToUtf8Exact(bytes), ansi) || ansi != bytes) __builtin_trap();
    std::vector<qv::UnmappedChar> unmapped;
    const std::string converted = qv::Utf8ToAnsi(bytes, unmapped);
    if (converted.size() > size) __builtin_trap();  // conversion only ever shortens
    std::string scriptName;
    if (qv::ScriptNameOfHost(bytes, scriptName) && qv::HostNameOfScript(scriptName) != bytes)
        __builtin_trap();
    return 0;
}
