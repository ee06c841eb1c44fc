// Reading a whole script file through the DOS layer, for the batch load and for CALL.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dos_error.h"

namespace qv {

class DosFiles;

// Script files are at most this long: the edit control that holds them takes no more.
constexpr std::uint64_t kMaxScriptBytes = 32767;

enum class ScriptRead : std::uint8_t { Ok, OpenFailed, TooLarge, ReadShort };

struct ScriptReadResult {
    ScriptRead outcome = ScriptRead::Ok;
    DosError openError = DOS_OK;  // with OpenFailed
};

// Reads the file named dosName into text. On any failure nothing else has changed.
ScriptReadResult ReadScriptFile(DosFiles& dos, std::string_view dosName, std::string& text);

}  // namespace qv
