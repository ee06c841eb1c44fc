// ConsoleBreak: what lets Ctrl+C end a console face's wait for an answer line. A read of the
// terminal blocks the program's one thread, where nothing would see the break until the user
// pressed Enter; between BeginRead and EndRead the signal cuts the blocked read short instead.
#pragma once

#include <istream>
#include <optional>
#include <string>

namespace qv {

class ConsoleBreak {
  public:
    enum class Cut { None, Retry, Break };
    virtual ~ConsoleBreak() = default;
    // From now on a Ctrl+C ends a blocked read (the read fails, as at the end of the input);
    // true when a break already came that is not handed on yet (there is nothing to wait for).
    virtual bool BeginRead() = 0;
    // After a failed read: None when no Ctrl+C came since BeginRead (the input has ended); Break
    // when one did; Retry when an even number did, which cancel out as two presses of Ctrl+Break
    // do. Each break taken is handed on at once; the input is readied for another read.
    virtual Cut AfterFailedRead() = 0;
    // Reads are no longer cut short.
    virtual void EndRead() = 0;
};

// What a console face prints in place of the answer when a break closed its box or dialog.
inline constexpr const char* kConsoleBrokenOff = "(broken off)";

// An answer line read from the console: its text, or none when the wait ended without one.
struct ConsoleLine {
    std::optional<std::string> text;
    bool broken = false;  // a Ctrl+C ended the wait, not the end of the input
};

// The next line of in without its line end. A Ctrl+C through b (none: nothing cuts the read
// short) ends the wait for it too.
ConsoleLine ReadConsoleLine(std::istream& in, ConsoleBreak* b);

}  // namespace qv
