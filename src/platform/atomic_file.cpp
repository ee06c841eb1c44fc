// Whole-file reads and atomic replacement through a temporary file and rename.
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace qv {
namespace {

bool WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than asked, so each round goes on from done; a signal that
        // arrives before any byte is taken just repeats the call.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The file that a write to path really changes: the target of a symbolic link.
std::string FollowLinks(const std::string& path) {
    char buf[PATH_MAX];
    std::string current = path;
    for (int depth = 0; depth < 16; ++depth) {
        ssize_t n = readlink(current.c_str(), buf, sizeof buf - 1);
        // The usual way out: readlink fails on a path that is not a link or does not exist yet,
        // and that path is the one to write.
        if (n < 0) return current;
        std::string target(buf, static_cast<std::size_t>(n));
        // A relative target counts from the link's own folder: /a/b/link naming c gives /a/b/c.
        if (target.empty() || target[0] != '/') {
            std::size_t slash = current.rfind('/');
            target = (slash == std::string::npos ? std::string() : current.substr(0, slash + 1)) + target;
        }
        current = target;
    }
    return current;
}

// Opens a new temporary file beside target; its name starts with a dot so that directory
// listings pass over it.
int OpenTemporaryBeside(const std::string& target, std::string& tempPath) {
    std::size_t slash = target.rfind('/');
    std::string dir = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        // For /d/a.txt, process 42 and counter 0 this gives /d/.a.txt.tmp42_0. Staying in the same
        // folder lets the later rename work, as it cannot cross file systems.
        tempPath = dir + "." + base + ".tmp" + std::to_string(getpid()) + "_" + std::to_string(counter++);
        // O_EXCL refuses a name already in use, so a leftover file is not overwritten; that error
        // alone moves on to the next counter value.
        int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

bool ReadWholeFile(const std::string& hostPath, std::string& bytes, bool* missing) {
    bytes.clear();
    if (missing != nullptr) *missing = false;
    int fd = ::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (missing != nullptr) *missing = errno == ENOENT;
        return false;
    }
    char buf[65536];
    bool ok = true;
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        bytes.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    // Bytes read before the error are dropped, so a caller cannot take a part for the whole.
    if (!ok) bytes.clear();
    return ok;
}

bool ReplaceFileAtomically(const std::string& hostPath, std::string_view bytes,
                           const std::function<bool()>& beforeRename) {
    std::string target = FollowLinks(hostPath);
    struct stat old {};
    bool exists = stat(target.c_str(), &old) == 0;
    // rename needs write permission on the folder, not on the file, so without this test a
    // read-only file would be replaced.
    if (exists && (!S_ISREG(old.st_mode) || (old.st_mode & S_IWUSR) == 0)) {
        errno = EACCES;  // a read-only file (or no file at all) is not ours to replace
        return false;
    }
    std::string tempPath;
    int fd = OpenTemporaryBeside(target, tempPath);
    if (fd < 0) return false;
    // The first failing step ends the chain and leaves its errno. fsync comes before the rename,
    // or a crash could leave the file's name on data not yet on disk.
    bool ok = WriteAll(fd, bytes) && (!exists || fchmod(fd, old.st_mode & 07777) == 0) && fsync(fd) == 0;
    // Kept because close and unlink may overwrite errno before the caller reads it.
    int saved = errno;
    // close can report a late write error; it counts only when nothing failed earlier, so the
    // first cause is the one reported.
    if (::close(fd) != 0 && ok) {
        ok = false;
        saved = errno;
    }
    if (ok && beforeRename && !beforeRename()) {
        ok = false;
        saved = EINTR;
    }
    if (ok && ::rename(tempPath.c_str(), target.c_str()) != 0) {
        ok = false;
        saved = errno;
    }
    if (!ok) {
        ::unlink(tempPath.c_str());
        errno = saved;
    }
    return ok;
}

}  // namespace qv
