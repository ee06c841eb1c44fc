// CurrentPlace: remembering and restoring the current drive and directories.
#include "commands/files/current_place.h"

#include "dos/dos_files.h"

namespace qv {

CurrentPlace::CurrentPlace(DosFiles& dos) : dos_(dos), drive_(dos.CurrentDrive()) {
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (dos.DriveUsable(letter)) dirs_.emplace_back(letter, dos.CurrentDirectory(letter));
}

void CurrentPlace::Restore() {
    for (const auto& [letter, dir] : dirs_) dos_.ChangeDirectory(dir);
    dos_.SetCurrentDrive(drive_);
}

}  // namespace qv
