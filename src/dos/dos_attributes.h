// DOS file attributes over a Linux file system. Read-only follows the owner's write permission;
// directory comes from the entry's type; hidden, system and archive are kept in an extended
// attribute of the file, as file servers keep them. Where the file system keeps no extended
// attributes, they are kept in this process's memory (keyed by device and inode, so a rename
// keeps them) and a name with a leading dot counts as hidden; such a file system, once it has
// refused, is not asked again for the rest of the run.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

constexpr std::uint8_t kAttrReadOnly = 0x01;
constexpr std::uint8_t kAttrHidden = 0x02;
constexpr std::uint8_t kAttrSystem = 0x04;
constexpr std::uint8_t kAttrLabel = 0x08;
constexpr std::uint8_t kAttrDirectory = 0x10;
constexpr std::uint8_t kAttrArchive = 0x20;
// The bits a program may set; the others describe what the entry is.
constexpr std::uint8_t kAttrSettable = kAttrReadOnly | kAttrHidden | kAttrSystem | kAttrArchive;

class AttributeStore {
  public:
    // useXattrs false keeps everything in memory, as on a file system without extended attributes.
    explicit AttributeStore(bool useXattrs = true) : useXattrs_(useXattrs) {}

    // The DOS attributes of the entry at hostPath, whose stat is st and bare name is name.
    std::uint8_t Get(const std::string& hostPath, std::string_view name, const struct stat& st) const;
    // Sets the settable bits; read-only changes the write permission. False when refused.
    bool Set(const std::string& hostPath, const struct stat& st, std::uint8_t attributes);
    // Adds the archive bit to an open file (created or written through the DOS layer) whose
    // bare name is name.
    void MarkArchive(int fd, const std::string& name);
    // As MarkArchive, for a file this process has just created: it holds no stored bits yet, so
    // none are read first.
    void MarkNewArchive(int fd, const std::string& name);
    // Gives the open file newFd, which takes the place of the file at oldPath (stat oldSt, bare
    // name name), that file's hidden and system bits, and the archive bit.
    void CarryTo(const std::string& oldPath, const std::string& name, const struct stat& oldSt, int newFd);

  private:
    using Key = std::pair<dev_t, ino_t>;
    bool ReadStored(const std::string& hostPath, const struct stat& st, std::uint8_t& bits) const;
    bool WriteStored(const std::string& hostPath, int fd, const struct stat& st, std::uint8_t bits);
    bool XattrsKept(dev_t device) const;
    void NoteRefusal(dev_t device) const;

    bool useXattrs_;
    std::map<Key, std::uint8_t> memory_;        // the bits of entries whose file system keeps no xattrs
    mutable std::vector<dev_t> withoutXattrs_;  // devices whose file system refused xattrs (a few)
};

}  // namespace qv
