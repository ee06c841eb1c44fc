// The lock around a profile's read-modify-replace (see profile_lock.h).
#include "platform/profile_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace qv {
namespace {

bool LockWhole(int fd) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    while (fcntl(fd, F_OFD_SETLKW, &lock) != 0)
        if (errno != EINTR) return false;
    return true;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

ProfileLock::ProfileLock(const std::string& hostPath) : path_(hostPath) {
    for (;;) {
        // Never waits on the open (a pipe, a lease), and needs no write permission: a read lock
        // would not do, but an OFD write lock needs the file open for writing, so a read-only
        // profile (which the write refuses) gets no lock and its write goes on to be refused.
        int fd = ::open(path_.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        bool made = false;
        if (fd < 0 && errno == ENOENT) {
            fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            made = fd >= 0;
            if (fd < 0 && errno == EEXIST) continue;  // another run made it first
        }
        if (fd < 0) return;
        struct stat held {}, named {};
        if (fstat(fd, &held) != 0 || !S_ISREG(held.st_mode) || !LockWhole(fd)) {
            ::close(fd);
            return;
        }
        // The file locked must still be the one named: a run that held the lock before may
        // have replaced it.
        if (stat(path_.c_str(), &named) == 0 && SameFile(held, named)) {
            fd_ = fd;
            made_ = made;
            return;
        }
        ::close(fd);
    }
}

ProfileLock::~ProfileLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the last descriptor of the description frees the lock
}

void ProfileLock::WriteFailed() {
    if (!made_ || fd_ < 0) return;
    struct stat held {}, named {};
    if (fstat(fd_, &held) == 0 && held.st_size == 0 && stat(path_.c_str(), &named) == 0 && SameFile(held, named))
        ::unlink(path_.c_str());
    made_ = false;
}

}  // namespace qv
