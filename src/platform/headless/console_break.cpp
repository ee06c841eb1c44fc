// A console face's answer line, which Ctrl+C can cut short (see console_break.h).
#include "platform/headless/console_break.h"

namespace qv {

ConsoleLine ReadConsoleLine(std::istream& in, ConsoleBreak* b) {
    ConsoleLine answer;
    for (answer.broken = b && b->BeginRead(); !answer.broken;) {
        std::string line;
        if (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            answer.text = std::move(line);
            break;
        }
        if (!b || in.bad()) break;
        const ConsoleBreak::Cut cut = b->AfterFailedRead();
        if (cut != ConsoleBreak::Cut::None) in.clear();  // the input goes on after the signal
        answer.broken = cut == ConsoleBreak::Cut::Break;
        if (cut != ConsoleBreak::Cut::Retry) break;
    }
    if (b) b->EndRead();
    return answer;
}

}  // namespace qv
