// Loading the script named on the command line into the editor text, with the load's messages.
#pragma once

#include <string>

namespace qv {

struct Context;
class DosFiles;

// The script's name with ".QVR" added when none of its last five characters is a full stop.
std::string ScriptFileName(const std::string& given);
// Loads the file (a host path) into the script text and names the editor after it. On failure
// shows the message box and returns false; nothing has been run.
bool LoadBatchScript(Context& ctx, const std::string& given);
// The DOS path of a script named on the command line (a host path, or a DOS path with its drive
// letter), after ScriptFileName; a folder that no drive holds gets a letter of its own. Empty
// when no letter is free or, with unnamable set, when the name has no 8-bit spelling.
std::string DosPathOfGivenScript(DosFiles& dos, const std::string& given, bool& unnamable);

}  // namespace qv
