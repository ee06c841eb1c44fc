// Fuzz target: arbitrary bytes as a script's text through the checker. Every finding must lie
// on a line of the text and within a line's 255 characters.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "check/script_check.h"
#include "platform/edit_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const int lines = qv::TextBuffer(text).LineCount();
    for (const qv::Diagnostic& d : qv::CheckScript(text))
        if (d.line < 1 || d.line > lines || d.column < 1 || d.column > 256 || d.message.empty()) std::abort();
    return 0;
}
