// The transcript: one line per event a person at the screen would see or a program would receive,
// each starting with the virtual time in milliseconds, then the event word and its fields
// (name=value; texts quoted and escaped; handles and styles in hexadecimal).
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/window_types.h"

namespace qv {

class TranscriptLine {
  public:
    TranscriptLine(std::uint64_t ms, std::string_view event);
    TranscriptLine& Handle(std::string_view name, std::uint16_t value);  // name=0x0104
    TranscriptLine& Hex(std::string_view name, std::uint32_t value, int digits = 4);
    TranscriptLine& Number(std::string_view name, long long value);
    TranscriptLine& Quoted(std::string_view name, std::string_view text);  // name="..."
    TranscriptLine& Word(std::string_view name, std::string_view word);    // name=word
    TranscriptLine& Flag(std::string_view word);                           // a bare word
    TranscriptLine& Rectangle(std::string_view name, const Rect& r);       // name=l,t,r,b
    const std::string& str() const { return text_; }

  private:
    std::string text_;
};

class Transcript {
  public:
    explicit Transcript(std::ostream* out = nullptr) : out_(out) {}
    void SetStream(std::ostream* out) { out_ = out; }
    void Write(const TranscriptLine& line);

  private:
    std::ostream* out_;
};

}  // namespace qv
