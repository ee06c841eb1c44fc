// The script checker: every problem of a script's text that can be seen without running it, found
// with the run's own command table, keyword tables, parser and line searches. It runs nothing,
// touches no desktop and keeps no state between calls, so the editor can call it on its text as
// the user types, and `quorvale --check` on files.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

enum class Severity : std::uint8_t { Error, Warning };

struct Diagnostic {
    int line = 0;    // from 1
    int column = 0;  // from 1: the character where the problem begins
    Severity severity = Severity::Error;
    std::string message;  // 8-bit text, as the script's own

    friend bool operator==(const Diagnostic&, const Diagnostic&) = default;
};

class Desktop;

struct CheckSettings {
    // What the keywords that read the desktop (ISOPEN, XPOS, TIME ...) read while a line's
    // arguments are evaluated, so that their kinds are known; a simulated desktop, so no real
    // one is touched. Without it an IF over such a keyword is left to the run.
    Desktop* desktop = nullptr;
    // Whether the file a CALL names (its DOS name, as the script gives it) would be found by the
    // run. Left empty, CALL targets are not looked for.
    std::function<bool(std::string_view dosName)> callTargetExists;
};

// The problems of a script's text (8-bit, lines ending as the run ends them), in line and column
// order.
std::vector<Diagnostic> CheckScript(std::string_view text, const CheckSettings& settings = {});

// "FILE:LINE:COL: error: message" (or warning), as compilers write them.
std::string FormatDiagnostic(std::string_view file, const Diagnostic& d);

}  // namespace qv
