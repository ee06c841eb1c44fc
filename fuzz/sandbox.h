// A throw-away folder tree for the fuzz targets: a drive folder that inputs may change freely, and a
// sentinel folder beside it that no input may change. Every target checks the sentinel after each
// input, so a path that escapes its drive shows up as a crash with the input kept.
#pragma once

#include <string>

namespace qv::fuzz {

struct Sandbox {
    std::string root;      // holds the three folders below
    std::string drive;     // mapped as C:, refilled with the same few files before each input
    std::string sentinel;  // beside the drive; must stay byte for byte as made
    std::string temp;      // the temporary folder, inside the sandbox rather than the real /tmp
};

// Makes the tree once per process (in /dev/shm when there is one); aborts when it cannot.
const Sandbox& TheSandbox();
// Empties the drive folder and puts its starting files back. With QVFUZZ_LINK_OUT=1 in the
// environment the drive also gets OUT, a symbolic link to the sentinel folder, which the DOS layer
// must refuse to follow (a drive folder is a boundary).
void ResetDrive(const Sandbox& box);
// Aborts, naming the difference, when the sentinel folder is no longer as it was made or anything
// has appeared beside the drive.
void CheckSentinel(const Sandbox& box);

}  // namespace qv::fuzz
