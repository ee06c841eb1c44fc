// Fuzz target: arbitrary bytes as key strings, each line of the input typed by SENDKEYS and by
// TYPE into the simulated desktop's programs. A string is checked whole before anything is sent;
// whatever it holds, the run ends and leaves the sandbox as it was.
#include <cstddef>
#include <cstdint>
#include <string>

#include "sandbox.h"
#include "script_run.h"

namespace {

// A script string holds no quote and no line end, and fits a line with its command.
constexpr std::size_t kMaxKeys = 200;

void AddKeyLines(std::string& script, const std::string& keys) {
    script += "SENDKEYS \"" + keys + "\"\r\nTYPE \"" + keys + "\"\r\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string script = "ONERR Next\r\n", keys;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\n' || keys.size() == kMaxKeys) {
            AddKeyLines(script, keys);
            keys.clear();
        }
        if (c != '\n' && c != '\r' && c != '"' && c != '\0') keys.push_back(c);
    }
    AddKeyLines(script, keys);
    script += "END\r\n:Next\r\nCONTINUE\r\n";
    const qv::fuzz::Sandbox& box = qv::fuzz::TheSandbox();
    qv::fuzz::ResetDrive(box);
    qv::fuzz::RunFuzzScript(box, reinterpret_cast<const std::uint8_t*>(script.data()), script.size());
    qv::fuzz::CheckSentinel(box);
    return 0;
}
