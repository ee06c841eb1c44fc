// CheckedOutput: a small buffer over write(2). After the first failure nothing more is written
// (a partial transcript with a hole in it would mislead more than a short one).
#include "app/checked_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "dos/dos_replace.h"

namespace qv {

// Until Open succeeds the stream writes to descriptor 1, which Finish leaves open because owned_
// is false.
CheckedOutput::CheckedOutput() : std::ostream(static_cast<std::streambuf*>(this)) {
    setp(buffer_, buffer_ + sizeof buffer_);
}

CheckedOutput::~CheckedOutput() {
    Finish();
}

bool CheckedOutput::Open(const std::string& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        // The stored errno also stops WriteAll, so after a failed open nothing falls through to
        // standard output.
        error_ = errno;
        return false;
    }
    fd_ = fd;
    owned_ = true;
    return true;
}

bool CheckedOutput::Finish() {
    Drain();
    // Some file systems report a lost write only when the file is closed.
    if (owned_) {
        // An earlier write error is kept, since it is the first cause.
        if (::close(fd_) != 0 && error_ == 0) error_ = errno;
        owned_ = false;
        // With -1 here WriteAll drops later output, and the destructor's second Finish cannot
        // close the descriptor again.
        fd_ = -1;
    }
    return error_ == 0;
}

void CheckedOutput::WriteAll(const char* data, std::size_t n) {
    if (fd_ < 0) return;
    while (n > 0 && error_ == 0) {
        ssize_t done = ::write(fd_, data, n);
        if (done < 0) {
            // An interrupted write leaves error_ at 0, so the loop tries the same bytes again; any
            // other error ends it.
            if (errno != EINTR) error_ = errno;
            continue;
        }
        data += done;
        n -= static_cast<std::size_t>(done);
    }
}

bool CheckedOutput::Drain() {
    WriteAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    // The buffer is emptied even after a failure, so the unwritten bytes are discarded.
    setp(buffer_, buffer_ + sizeof buffer_);
    return error_ == 0;
}

std::streambuf::int_type CheckedOutput::overflow(Buffer::int_type c) {
    using traits_type = Buffer::traits_type;
    if (!Drain()) return traits_type::eof();
    // An eof argument asks only for a flush, and not_eof reports that it succeeded.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

std::streamsize CheckedOutput::xsputn(const char* data, std::streamsize n) {
    // Draining first keeps the bytes in order. With 4000 bytes buffered, 5000 more are copied into
    // the emptied buffer, while 10000 go straight to WriteAll.
    if (n > epptr() - pptr()) {
        if (!Drain()) return 0;
        if (n >= static_cast<std::streamsize>(sizeof buffer_)) {
            WriteAll(data, static_cast<std::size_t>(n));
            return error_ == 0 ? n : 0;
        }
    }
    std::memcpy(pptr(), data, static_cast<std::size_t>(n));
    pbump(static_cast<int>(n));
    return n;
}

int CheckedOutput::sync() {
    return Drain() ? 0 : -1;
}

bool WriteNamedOutput(const std::string& path, std::string_view bytes, std::string& error) {
    if (path != "-") return ReplaceFileOutsideDrives(path, bytes, error);
    CheckedOutput out;
    // The stream state needs no check here, because Finish reports any error kept on the way.
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (out.Finish()) return true;
    error = std::strerror(out.Error());
    return false;
}

std::string OutputName(const std::string& path) {
    return path == "-" ? "standard output" : path;
}

}  // namespace qv
