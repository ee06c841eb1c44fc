// ProfileLock: the lock that every run of ours takes around the read-modify-replace of a profile
// file, so that runs writing entries into one file at the same time each keep their entry.
// It is an open-file-description lock (F_OFD_SETLKW) on the profile file itself. The write
// replaces the file by a rename, so a run that waited may hold the lock of a file no longer
// named: the lock is taken again until the file locked is the one the name gives. A missing
// file is made (empty, as a missing profile reads) to have something to lock; the write that
// follows fills it, and one that fails takes it away again. Readers take no lock: the rename
// lets them see the old file or the new one, never a half. A file inside a drive is reached
// through the drive's walk (dos_beneath.h), as the write itself reaches it.
#pragma once

#include <sys/stat.h>

#include <string>

namespace qv {

class DosFiles;

class ProfileLock {
  public:
    // Waits for the lock of the profile at hostPath. A name that is no regular file (a device,
    // a folder) is not locked: the write refuses it anyway.
    ProfileLock(DosFiles& dos, const std::string& hostPath);
    ~ProfileLock();
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

    // False when the file could not be locked (the reason is in errno then).
    bool held() const { return fd_ >= 0; }
    // The write that the lock guarded has failed: a file the lock made is removed again.
    void WriteFailed();

  private:
    int Open(bool& made);
    bool Named(struct stat& st) const;

    DosFiles& dos_;
    std::string path_;
    std::string dosName_;  // the file's name through the drive that holds it, or empty
    int fd_ = -1;
    bool made_ = false;  // the lock made the file, empty
};

}  // namespace qv
