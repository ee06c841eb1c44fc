// DosHeldFolder: a folder held open for the length of one command, whose entries the command
// then works on relative to it. Each entry costs no walk from the drive's folder, and a folder
// replaced while the command runs (by a link to elsewhere, say) cannot redirect the rest of its
// work: that goes on in the folder the command began with. A held folder that is renamed keeps
// receiving the work under its new name.
#pragma once

#include <string>
#include <string_view>

#include "dos/dos_beneath.h"

namespace qv {

class DosHeldFolder {
  public:
    DosHeldFolder() = default;
    ~DosHeldFolder() { Release(); }
    DosHeldFolder(const DosHeldFolder&) = delete;
    DosHeldFolder& operator=(const DosHeldFolder&) = delete;

    bool held() const { return !chain_.empty(); }
    int fd() const { return chain_.empty() ? -1 : chain_.back()->fd(); }
    // The folders from the drive's folder down to this one, each held (where its links lead).
    const HeldChain& chain() const { return chain_; }
    char drive() const { return drive_; }
    // The folder's host path as it was resolved when it was taken (links inside the drive kept).
    const std::string& hostDir() const { return hostDir_; }
    void Release();

  private:
    friend class DosFiles;
    HeldChain chain_;
    char drive_ = 0;
    std::string hostDir_;
};

// A path that reaches the entry name of the folder open as dirFd through that descriptor, for
// the calls that take only a path: it names the entry of that folder whatever its path is now.
std::string PathThroughFolder(int dirFd, std::string_view name);

// Whether name is one entry's name, to be found in a held folder: not empty, no separator or
// drive, not "." or "..". Any other name goes the general way, by its full DOS name.
bool IsEntryName(std::string_view name);

}  // namespace qv
