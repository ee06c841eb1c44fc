// The lock around a profile's read-modify-replace (see profile_lock.h).
#include "dos/profile_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "dos/dos_files.h"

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

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A file no drive holds, by its path. An OFD write lock needs the file open for writing, so a
// read-only profile (which the write refuses) gets no lock and goes on to be refused. The open
// never waits (a pipe, a lease).
int OpenByPath(const std::string& path, bool& made) {
    made = false;
    int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0 || errno != ENOENT) return fd;
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    made = fd >= 0;
    return fd;
}

}  // namespace

int ProfileLock::Open(bool& made) {
    return dosName_.empty() ? OpenByPath(path_, made) : dos_.OpenToLock(dosName_, made);
}

bool ProfileLock::Named(struct stat& st) const {
    return dosName_.empty() ? stat(path_.c_str(), &st) == 0 : dos_.StatusOf(dosName_, st);
}

ProfileLock::ProfileLock(DosFiles& dos, const std::string& hostPath)
    : dos_(dos), path_(hostPath), dosName_(dos.ConfinedDosName(hostPath)) {
    for (;;) {
        bool made = false;
        const int fd = Open(made);
        if (fd < 0 && errno == EEXIST) continue;  // another run made it first
        if (fd < 0) return;
        struct stat held {
        }, named{};
        if (fstat(fd, &held) != 0 || !S_ISREG(held.st_mode) || !LockWhole(fd)) {
            ::close(fd);
            return;
        }
        // The file locked must still be the one named: a run that held the lock before may
        // have replaced it.
        if (Named(named) && SameFile(held, named)) {
            fd_ = fd;
            made_ = made;
            return;
        }
        ::close(fd);
    }
}

ProfileLock::~ProfileLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the description's one descriptor frees the lock
}

void ProfileLock::WriteFailed() {
    if (!made_ || fd_ < 0) return;
    made_ = false;
    struct stat held {
    }, named{};
    if (fstat(fd_, &held) != 0 || held.st_size != 0 || !Named(named) || !SameFile(held, named)) return;
    if (dosName_.empty())
        ::unlink(path_.c_str());
    else
        dos_.Delete(dosName_);
}

}  // namespace qv
