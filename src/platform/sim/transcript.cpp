// Formatting and writing of transcript lines.
#include "platform/sim/transcript.h"

#include <cstdio>

#include "platform/sim/quoting.h"

namespace qv {

// Starts the line as time and event, such as "1500 run"; the other methods append to it and return
// the line itself so that calls can be chained.
TranscriptLine::TranscriptLine(std::uint64_t ms, std::string_view event) {
    text_ = std::to_string(ms);
    text_ += ' ';
    text_ += event;
}

TranscriptLine& TranscriptLine::Handle(std::string_view name, std::uint16_t value) {
    return Hex(name, value, 4);
}

TranscriptLine& TranscriptLine::Hex(std::string_view name, std::uint32_t value, int digits) {
    char buf[16];
    // The star takes the minimum width from digits: 0x1A with 4 digits prints 0x001A, while a
    // wider value keeps all its digits.
    std::snprintf(buf, sizeof buf, "0x%0*X", digits, static_cast<unsigned>(value));
    return Word(name, buf);
}

TranscriptLine& TranscriptLine::Number(std::string_view name, long long value) {
    return Word(name, std::to_string(value));
}

TranscriptLine& TranscriptLine::Quoted(std::string_view name, std::string_view text) {
    return Word(name, "\"" + EscapeText(text) + "\"");
}

// The word goes in as it is, so one with spaces would read as several fields; free text goes
// through Quoted.
TranscriptLine& TranscriptLine::Word(std::string_view name, std::string_view word) {
    text_ += ' ';
    text_ += name;
    text_ += '=';
    text_ += word;
    return *this;
}

TranscriptLine& TranscriptLine::Flag(std::string_view word) {
    text_ += ' ';
    text_ += word;
    return *this;
}

TranscriptLine& TranscriptLine::Rectangle(std::string_view name, const Rect& r) {
    return Word(name, std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
                          "," + std::to_string(r.bottom));
}

void Transcript::Write(const TranscriptLine& line) {
    // Without an output stream the line is silently dropped.
    if (out_ == nullptr) return;
    *out_ << line.str() << '\n';
    // Flushed per line, so earlier lines are already handed on if the run stops abruptly.
    out_->flush();
}

}  // namespace qv
