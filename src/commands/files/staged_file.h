// StagedFile: a file written beside its target and put in the target's place only when every
// byte is written, so a failure part-way leaves the target as it was (and no stray file).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dos_error.h"

namespace qv {

class DosFiles;

class StagedFile {
public:
    explicit StagedFile(DosFiles& dos) : dos_(dos) {}
    ~StagedFile() { Abandon(); }
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // Checks that target may be written (not a directory, not read-only, its folder exists) and
    // opens the new file beside it.
    DosError Begin(std::string_view target);
    // Writes all of data, or reports the failure.
    DosError Write(const void* data, std::size_t count);
    // Closes the new file and puts it in the target's place.
    DosError Commit();
    // Drops the new file; the target is untouched. Nothing happens when none is open.
    void Abandon();

private:
    DosFiles& dos_;
    std::string target_;  // full DOS path
    std::string temp_;    // full DOS path of the new file; empty when none
    std::uint16_t handle_ = 0;
};

}  // namespace qv
