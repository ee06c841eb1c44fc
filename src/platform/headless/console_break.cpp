// A console face's answer line, which Ctrl+C can cut short (see console_break.h).
#include "platform/headless/console_break.h"

namespace qv {

std::optional<std::string> ReadConsoleLine(std::istream& in, ConsoleBreak* b) {
    std::optional<std::string> answer;
    for (bool broken = b && b->BeginRead(); !broken;) {
        std::string line;
        if (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            answer = std::move(line);
            break;
        }
        if (!b || in.bad()) break;
        const ConsoleBreak::Cut cut = b->AfterFailedRead();
        if (cut != ConsoleBreak::Cut::None) in.clear();  // the input goes on after the signal
        if (cut != ConsoleBreak::Cut::Retry) break;
    }
    if (b) b->EndRead();
    return answer;
}

}  // namespace qv
