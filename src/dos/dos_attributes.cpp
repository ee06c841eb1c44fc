// DOS attributes kept in the extended attribute "user.dos.attrib" (two hex digits) or in memory.
#include "dos/dos_attributes.h"

#include <sys/xattr.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace qv {
namespace {

constexpr const char* kXattrName = "user.dos.attrib";
constexpr std::uint8_t kStoredBits = kAttrHidden | kAttrSystem | kAttrArchive;

bool ParseStored(const char* text, ssize_t n, std::uint8_t& bits) {
    if (n <= 0 || n > 4) return false;
    char buf[5] = {};
    for (ssize_t i = 0; i < n; ++i) buf[i] = text[i];
    char* end = nullptr;
    unsigned long v = std::strtoul(buf, &end, 16);
    if (end == buf || *end != '\0' || v > 0xFF) return false;
    bits = static_cast<std::uint8_t>(v & kStoredBits);
    return true;
}

// Writes bits to the extended attribute, through fd when there is one; false when it cannot.
bool StoreXattr(const std::string& hostPath, int fd, std::uint8_t bits) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const char buf[2] = {kHex[bits >> 4], kHex[bits & 0x0F]};  // as "%02X", without a format per write
    return (fd >= 0 ? fsetxattr(fd, kXattrName, buf, 2, 0)
                    : setxattr(hostPath.c_str(), kXattrName, buf, 2, 0)) == 0;
}

}  // namespace

bool AttributeStore::ReadStored(const std::string& hostPath, const struct stat& st,
                                std::uint8_t& bits) const {
    // Bits in memory are newer than any extended attribute: they are kept only when writing one failed.
    auto it = memory_.find({st.st_dev, st.st_ino});
    if (it != memory_.end()) {
        bits = it->second;
        return true;
    }
    if (!XattrsKept(st.st_dev)) return false;
    char buf[8];
    ssize_t n = getxattr(hostPath.c_str(), kXattrName, buf, sizeof buf);
    if (n < 0) NoteRefusal(st.st_dev);
    return n >= 0 && ParseStored(buf, n, bits);
}

bool AttributeStore::WriteStored(const std::string& hostPath, int fd, const struct stat& st,
                                 std::uint8_t bits) {
    bits &= kStoredBits;
    if (XattrsKept(st.st_dev)) {
        if (StoreXattr(hostPath, fd, bits)) {
            memory_.erase({st.st_dev, st.st_ino});
            return true;
        }
        NoteRefusal(st.st_dev);
    }
    memory_[{st.st_dev, st.st_ino}] = bits;  // no xattrs here: remember them for this run
    return true;
}

bool AttributeStore::XattrsKept(dev_t device) const {
    return useXattrs_ &&
           std::find(withoutXattrs_.begin(), withoutXattrs_.end(), device) == withoutXattrs_.end();
}

// A file system that keeps no extended attributes says so for every file; once it has, its
// files are not asked again (only that answer counts: a missing attribute, or one refused for a
// file of another kind, says nothing about the others).
void AttributeStore::NoteRefusal(dev_t device) const {
    if (errno == ENOTSUP && XattrsKept(device)) withoutXattrs_.push_back(device);
}

std::uint8_t AttributeStore::Get(const std::string& hostPath, std::string_view name,
                                 const struct stat& st) const {
    std::uint8_t bits = 0;
    if (!ReadStored(hostPath, st, bits) && !name.empty() && name[0] == '.') bits = kAttrHidden;
    if (S_ISDIR(st.st_mode)) bits |= kAttrDirectory;
    if ((st.st_mode & S_IWUSR) == 0) bits |= kAttrReadOnly;
    return bits;
}

bool AttributeStore::Set(const std::string& hostPath, const struct stat& st, std::uint8_t attributes) {
    mode_t mode = st.st_mode & 07777;
    mode_t wanted = (attributes & kAttrReadOnly) ? (mode & ~mode_t{0222}) : (mode | S_IWUSR);
    // The extended attribute can only be written while the owner may write the file, so a
    // read-only file is made writable for the moment, and read-only again after.
    mode_t writable = mode | S_IWUSR;
    if (writable != mode && chmod(hostPath.c_str(), writable) != 0) return false;
    WriteStored(hostPath, -1, st, attributes);
    return wanted == writable || chmod(hostPath.c_str(), wanted) == 0;
}

void AttributeStore::MarkArchive(int fd, const std::string& name) {
    struct stat st {};
    if (fstat(fd, &st) != 0) return;
    std::string procPath = "/proc/self/fd/" + std::to_string(fd);
    std::uint8_t bits = Get(procPath, name, st);
    if (bits & kAttrArchive) return;
    WriteStored(procPath, fd, st, static_cast<std::uint8_t>(bits | kAttrArchive));
}

void AttributeStore::MarkNewArchive(int fd, const std::string& name) {
    // Bits held in memory may belong to a removed file whose inode the new one reuses: with any
    // in memory, or no extended attributes, the general way decides.
    if (!useXattrs_ || !memory_.empty()) return MarkArchive(fd, name);
    // What Get gives a file without stored bits: hidden for a leading dot.
    const bool hidden = !name.empty() && name[0] == '.';
    if (!StoreXattr("", fd, hidden ? kAttrHidden | kAttrArchive : kAttrArchive)) MarkArchive(fd, name);
}

void AttributeStore::CarryTo(const std::string& oldPath, const std::string& name, const struct stat& oldSt,
                             int newFd) {
    struct stat st {};
    if (fstat(newFd, &st) != 0) return;
    const std::uint8_t bits = static_cast<std::uint8_t>(Get(oldPath, name, oldSt) | kAttrArchive);
    WriteStored("/proc/self/fd/" + std::to_string(newFd), newFd, st, bits);
}

}  // namespace qv
