// DosReplacement::CopyFrom: a whole open file into the staging file. The kernel copies the bytes
// itself where the file systems offer it (no trip through this process, and shared blocks where
// the file system can share them); a file system that refuses, or a file that reports nothing to
// copy (as the files of /proc do), goes the plain way, block by block through a buffer.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "dos/dos_errno.h"
#include "dos/dos_files.h"
#include "dos/dos_replace.h"

namespace qv {
namespace {

// As much as one call asks for; the kernel may copy less and says how much.
constexpr std::size_t kKernelCopyChunk = std::size_t{1} << 30;

// Errors that mean "not this way", not "the copy failed": the plain way finds any real fault.
bool KernelCopyRefused(int err) {
    return err == ENOSYS || err == EXDEV || err == EINVAL || err == EOPNOTSUPP || err == EBADF ||
           err == EPERM || err == ETXTBSY;
}

}  // namespace

DosError DosReplacement::CopyFrom(std::uint16_t handle, char* buffer, std::size_t size,
                                  std::uint64_t expected) {
    if (fd_ < 0) return DOS_INVALID_HANDLE;
    DosFiles::OpenFile* from = dos_.FileOf(handle);
    if (from == nullptr) return DOS_INVALID_HANDLE;
    // Both offsets move with what the kernel copied, so the plain way goes on where it stopped.
    // A first call that copies what was expected, and less than it asked for, reached the end
    // the file had then; one that copied any other amount goes on until the kernel says 0.
    for (bool first = true;; first = false) {
        const ssize_t n = ::copy_file_range(from->fd, nullptr, fd_, nullptr, kKernelCopyChunk, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && !KernelCopyRefused(errno)) return Failed(errno);
        if (n < 0 || (n == 0 && first)) break;
        if (n == 0) return DOS_OK;  // the end of the file
        if (first && expected != 0 && static_cast<std::uint64_t>(n) == expected &&
            expected < kKernelCopyChunk)
            return DOS_OK;
    }
    for (;;) {
        std::size_t read = 0;
        if (DosError e = dos_.Read(handle, buffer, size, read); e != DOS_OK) return e;
        if (read > 0)
            if (DosError e = Write(buffer, read); e != DOS_OK) return e;
        if (read < size) return DOS_OK;
    }
}

}  // namespace qv
