// DosFiles: the handle table (open, create, read, write, seek, close) and temporary file names.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

#include "dos/ansi_case.h"
#include "dos/dos_errno.h"
#include "dos/dos_files.h"
#include "dos/dos_host_name.h"
#include "dos/dos_path.h"

namespace qv {

DosFiles::OpenFile* DosFiles::FileOf(std::uint16_t handle) {
    if (handle < kFirstHandle || handle >= kFirstHandle + kMaxOpenFiles) return nullptr;
    OpenFile& file = files_[handle - kFirstHandle];
    return file.fd >= 0 ? &file : nullptr;
}

std::size_t DosFiles::FreeSlot() const {
    std::size_t slot = 0;
    while (slot < kMaxOpenFiles && files_[slot].fd >= 0) ++slot;
    return slot;
}

// Opens name of the folder held as dirFd, never through a link: the walk followed the links
// that lead to it, and one put in its place since then is refused.
DosError DosFiles::OpenHost(int dirFd, const std::string& name, int flags, std::uint16_t& handle) {
    const std::size_t slot = FreeSlot();
    if (slot == kMaxOpenFiles) return DOS_TOO_MANY_OPEN_FILES;
    int fd = ::openat(dirFd, name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return errno == ELOOP ? DOS_ACCESS_DENIED : DosErrorOfErrno(errno);
    files_[slot] = OpenFile{fd, name, false};
    handle = static_cast<std::uint16_t>(kFirstHandle + slot);
    return DOS_OK;
}

// A found file is opened to be read without a second look by name: the open itself refuses a
// link (whose bounds the general way checks) and never waits (on a pipe, or a lease another
// program holds: those go the general way), and the open file then says whether it is a plain
// file. False when this way cannot decide and the general way must.
bool DosFiles::OpenFoundToRead(const DosFindResult& found, std::uint16_t& handle, DosError& result) {
    const std::size_t slot = FreeSlot();
    if (slot == kMaxOpenFiles || !found.folder || found.folder->empty() || found.name.empty()) return false;
    // A search gives names as scripts see them; the entry is opened in the folder the search held.
    const std::string_view host = HostNameOfScript(found.name, hostNameScratch_);
    if (host.data() != hostNameScratch_.data()) hostNameScratch_.assign(host);  // the call needs its end
    const int fd = ::openat(found.folder->back()->fd(), hostNameScratch_.c_str(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP || errno == EWOULDBLOCK) return false;
        result = errno == ENOENT || errno == ENOTDIR ? DOS_FILE_NOT_FOUND : DosErrorOfErrno(errno);
        return true;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        result = DOS_ACCESS_DENIED;  // directories, and whatever took the file's place
        return true;
    }
    OpenFile& file = files_[slot];
    file.fd = fd;
    file.name.assign(hostNameScratch_);  // into the slot's own buffer
    file.archived = false;
    handle = static_cast<std::uint16_t>(kFirstHandle + slot);
    result = DOS_OK;
    return true;
}

DosError DosFiles::Open(std::string_view dosName, DosOpenMode mode, std::uint16_t& handle) {
    Resolved r;
    DosError err = Resolve(dosName, r);
    return err != DOS_OK ? err : OpenResolved(r, mode, handle);
}

DosError DosFiles::OpenFound(const DosFindResult& found, DosOpenMode mode, std::uint16_t& handle) {
    DosError quick = DOS_OK;
    if (mode == DosOpenMode::Read && OpenFoundToRead(found, handle, quick)) return quick;
    Resolved r;
    DosError err = ResolveFound(found, r);
    return err != DOS_OK ? err : OpenResolved(r, mode, handle);
}

DosError DosFiles::OpenResolved(const Resolved& r, DosOpenMode mode, std::uint16_t& handle) {
    // What resolving the name saw is as fresh as a second look: it was taken on the way here.
    struct stat st = r.st;
    if (!r.exists) return DOS_FILE_NOT_FOUND;
    if (!r.statKnown)
        if (DosError e = EndStatus(r, st); e != DOS_OK) return e;
    if (!S_ISREG(st.st_mode)) return DOS_ACCESS_DENIED;  // directories, devices, pipes
    bool writes = mode != DosOpenMode::Read;
    if (writes && (st.st_mode & S_IWUSR) == 0) return DOS_ACCESS_DENIED;  // read-only, even for root
    int flags = mode == DosOpenMode::Read ? O_RDONLY : mode == DosOpenMode::Write ? O_WRONLY : O_RDWR;
    return OpenHost(r.EndFd(), r.endName, flags, handle);
}

DosError DosFiles::CreateFile(std::string_view dosName, std::uint8_t attributes, bool mustBeNew,
                              std::uint16_t& handle) {
    if ((attributes & ~kAttrSettable) != 0) return DOS_ACCESS_DENIED;
    Resolved r;
    DosError err = Resolve(dosName, r);
    if (err != DOS_OK) return err;
    if (r.parts.empty()) return DOS_ACCESS_DENIED;
    if (r.exists) {
        if (mustBeNew) return DOS_FILE_EXISTS;
        struct stat st {};
        if (EndStatus(r, st) != DOS_OK || !S_ISREG(st.st_mode)) return DOS_ACCESS_DENIED;
        if ((st.st_mode & S_IWUSR) == 0) return DOS_ACCESS_DENIED;
    }
    int flags = O_RDWR | O_CREAT | (mustBeNew ? O_EXCL : O_TRUNC);
    // An existing name is the file its links end at; a new one is made where the walk ended.
    const int dirFd = r.exists ? r.EndFd() : r.ParentFd();
    const std::string& name = r.exists ? r.endName : r.Name();
    WritingFolder(r.hostParent, r.ParentFd());
    err = OpenHost(dirFd, name, flags, handle);
    if (err != DOS_OK) return err;
    if (!r.exists) listings_.Added(r.hostParent, r.parts.back(), r.ParentFd());
    OpenFile& file = *FileOf(handle);
    struct stat st {};
    if (fstat(file.fd, &st) == 0)
        attributes_.Set(PathOfDescriptor(file.fd), st, static_cast<std::uint8_t>(attributes | kAttrArchive));
    file.archived = true;
    return DOS_OK;
}

DosError DosFiles::Create(std::string_view dosName, std::uint8_t attributes, std::uint16_t& handle) {
    return CreateFile(dosName, attributes, false, handle);
}

DosError DosFiles::CreateNew(std::string_view dosName, std::uint8_t attributes, std::uint16_t& handle) {
    return CreateFile(dosName, attributes, true, handle);
}

DosError DosFiles::Read(std::uint16_t handle, void* buffer, std::size_t count, std::size_t& read) {
    read = 0;
    OpenFile* file = FileOf(handle);
    if (file == nullptr) return DOS_INVALID_HANDLE;
    auto* out = static_cast<char*>(buffer);
    while (read < count) {
        ssize_t n = ::read(file->fd, out + read, count - read);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return DosErrorOfErrno(errno);
        if (n == 0) break;
        read += static_cast<std::size_t>(n);
    }
    return DOS_OK;
}

void DosFiles::MarkWritten(OpenFile& file) {
    if (file.archived) return;
    attributes_.MarkArchive(file.fd, file.name);
    file.archived = true;
}

DosError DosFiles::Write(std::uint16_t handle, const void* data, std::size_t count, std::size_t& written) {
    written = 0;
    OpenFile* file = FileOf(handle);
    if (file == nullptr) return DOS_INVALID_HANDLE;
    const auto* in = static_cast<const char*>(data);
    while (written < count) {
        ssize_t n = ::write(file->fd, in + written, count - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return DosErrorOfErrno(errno);
        written += static_cast<std::size_t>(n);
    }
    if (count > 0) MarkWritten(*file);
    return DOS_OK;
}

DosError DosFiles::Seek(std::uint16_t handle, std::int64_t offset, DosSeekFrom from,
                        std::uint64_t& position) {
    OpenFile* file = FileOf(handle);
    if (file == nullptr) return DOS_INVALID_HANDLE;
    int whence = from == DosSeekFrom::Begin ? SEEK_SET : from == DosSeekFrom::Current ? SEEK_CUR : SEEK_END;
    off_t at = lseek(file->fd, static_cast<off_t>(offset), whence);
    if (at < 0) return DOS_ACCESS_DENIED;
    position = static_cast<std::uint64_t>(at);
    return DOS_OK;
}

DosError DosFiles::Close(std::uint16_t handle) {
    OpenFile* file = FileOf(handle);
    if (file == nullptr) return DOS_INVALID_HANDLE;
    int rc = ::close(file->fd);
    *file = OpenFile{};
    return rc == 0 ? DOS_OK : DOS_ACCESS_DENIED;  // a late write error is still an error
}

int DosFiles::OpenToLock(std::string_view dosName, bool& made) {
    made = false;
    Resolved r;
    if (DosError e = Resolve(dosName, r); e != DOS_OK || r.parts.empty()) {
        errno = e == DOS_ACCESS_DENIED ? EACCES : ENOENT;
        return -1;
    }
    const int flags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = r.exists ? ::openat(r.EndFd(), r.endName.c_str(), flags)
                      : ::openat(r.ParentFd(), r.Name().c_str(), flags | O_CREAT | O_EXCL, 0666);
    if (fd < 0) return -1;
    made = !r.exists;
    if (made) listings_.Added(r.hostParent, r.Name(), r.ParentFd());
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EISDIR;
        return -1;
    }
    return fd;
}

int DosFiles::OpenToRead(std::string_view dosName) const {
    Resolved r;
    const DosError e = Resolve(dosName, r);
    if (e != DOS_OK || r.parts.empty() || !r.exists) {
        errno = e == DOS_ACCESS_DENIED ? EACCES : ENOENT;
        return -1;
    }
    return ::openat(r.EndFd(), r.endName.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

bool DosFiles::StatusOf(std::string_view dosName, struct stat& st) const {
    Resolved r;
    if (Resolve(dosName, r) != DOS_OK || !r.exists) return false;
    return EndStatus(r, st) == DOS_OK;
}

DosError DosFiles::CreateTempFile(std::string_view dosDir, std::string_view prefix, std::string& fullPath) {
    std::string dir = dosDir.empty() ? MappedDosPath(tempDir_) : std::string(dosDir);
    if (dir.empty()) return DOS_INVALID_DRIVE;
    if (dir.back() != '\\' && dir.back() != '/' && dir.back() != ':') dir.push_back('\\');
    std::string stem = "~";
    for (std::size_t i = 0; i < prefix.size() && i < 3; ++i) stem.push_back(AnsiUpperChar(prefix[i]));
    // Start where another process is unlikely to be; walk every number before giving up.
    auto start = static_cast<unsigned>(static_cast<unsigned>(getpid()) * 40503u +
                                       static_cast<unsigned>(std::time(nullptr)));
    for (unsigned i = 0; i < 0x10000; ++i) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%04X", (start + i) & 0xFFFFu);
        std::string name = dir + stem + digits + ".TMP";
        std::uint16_t handle = 0;
        DosError err = CreateNew(name, 0, handle);
        if (err == DOS_FILE_EXISTS) continue;
        if (err != DOS_OK) return err;
        Close(handle);
        return FullPath(name, fullPath);
    }
    return DOS_FILE_EXISTS;
}

}  // namespace qv
