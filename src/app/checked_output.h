// An output stream over a file descriptor that keeps the first write error, so output that was
// lost (a full disk, a closed pipe) is reported instead of passing for complete.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace qv {

class CheckedOutput : private std::streambuf, public std::ostream {
  public:
    // Standard output; it stays open afterwards.
    CheckedOutput();
    ~CheckedOutput() override;
    CheckedOutput(const CheckedOutput&) = delete;
    CheckedOutput& operator=(const CheckedOutput&) = delete;

    // Creates or empties the file. False (with the reason in Error) when it cannot be opened.
    bool Open(const std::string& path);
    // Writes what is buffered and closes a file it opened; false when any byte was lost.
    bool Finish();
    // The errno of the first failed write or of the open, 0 when there was none.
    int Error() const { return error_; }

  private:
    using Buffer = std::streambuf;
    Buffer::int_type overflow(Buffer::int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize n) override;
    int sync() override;
    bool Drain();
    void WriteAll(const char* data, std::size_t n);

    int fd_ = 1;
    bool owned_ = false;
    int error_ = 0;
    char buffer_[8192];
};

// Writes bytes whole to the output an option names: '-' is standard output, any other name a file
// outside every drive, replaced whole. False with the reason in error.
bool WriteNamedOutput(const std::string& path, std::string_view bytes, std::string& error);

// How a message names that output: "standard output" for '-', else the name itself.
std::string OutputName(const std::string& path);

}  // namespace qv
