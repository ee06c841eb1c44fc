// Text: an 8-bit ANSI text of at most 255 characters in a fixed buffer, always NUL-terminated.
// Every way of putting characters in truncates at the capacity, so no caller can overflow it,
// and a NUL never enters (the texts of the language contain none).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace qv {

class Text {
  public:
    static constexpr std::size_t kCapacity = 255;
    static constexpr std::size_t kShortCopy = 32;  // up to this many characters, copied one by one

    Text() { buf_[0] = '\0'; }
    explicit Text(std::string_view s) { assign(s); }
    explicit Text(const char* s) { assign(s ? std::string_view(s) : std::string_view()); }

    void assign(std::string_view s) {
        len_ = 0;
        append(s);
    }
    // Appends as much of s as fits; stops at an embedded NUL.
    void append(std::string_view s) {
        // Only what fits is looked at. Lines are short: for them a plain copy byte by byte beats
        // a scan for the NUL and a call to memcpy; longer texts (string values) take those.
        const std::size_t fits = s.size() < kCapacity - len_ ? s.size() : kCapacity - len_;
        char* out = buf_ + len_;
        std::size_t n = 0;
        if (fits > kShortCopy) {
            n = CopyLong(out, s.data(), fits);
        } else {
            for (; n < fits && s[n] != '\0'; ++n) out[n] = s[n];
        }
        len_ = static_cast<std::uint8_t>(len_ + n);
        buf_[len_] = '\0';
    }
    void push_back(char c) {
        if (c == '\0' || len_ == kCapacity) return;
        buf_[len_++] = c;
        buf_[len_] = '\0';
    }
    void clear() {
        len_ = 0;
        buf_[0] = '\0';
    }
    // Cuts the text to n characters (no effect when it is shorter).
    void truncate(std::size_t n) {
        if (n < len_) {
            len_ = static_cast<std::uint8_t>(n);
            buf_[len_] = '\0';
        }
    }

    std::size_t size() const { return len_; }
    bool empty() const { return len_ == 0; }
    bool full() const { return len_ == kCapacity; }
    const char* c_str() const { return buf_; }
    std::string_view view() const { return {buf_, len_}; }
    std::string str() const { return std::string(view()); }
    char operator[](std::size_t i) const { return i < len_ ? buf_[i] : '\0'; }

    friend bool operator==(const Text& a, const Text& b) { return a.view() == b.view(); }
    friend bool operator==(const Text& a, std::string_view b) { return a.view() == b; }

  private:
    // Copies up to fits characters, to the first NUL; how many it copied.
    [[gnu::noinline]] static std::size_t CopyLong(char* out, const char* s, std::size_t fits) {
        const void* nul = std::memchr(s, '\0', fits);
        const std::size_t n = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - s) : fits;
        std::memcpy(out, s, n);
        return n;
    }
    char buf_[kCapacity + 1];
    std::uint8_t len_ = 0;
};

}  // namespace qv
