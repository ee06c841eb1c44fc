// Reading a whole script file through the DOS layer, for the batch load and for CALL.
// Scripts are 8-bit ANSI text. A script saved as UTF-8 (with or without a byte-order mark) is
// converted to ANSI as it is read; any other file is taken byte for byte, as before.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "dos/dos_error.h"

namespace qv {

class DosFiles;

// Script files are at most this long, counted in the file's own bytes: the edit control that
// holds them takes no more. Conversion from UTF-8 only ever shortens the text.
constexpr std::uint64_t kMaxScriptBytes = 32767;

enum class ScriptRead : std::uint8_t { Ok, OpenFailed, TooLarge, ReadShort };

// How a script file's bytes were taken: as 8-bit text, or as UTF-8 (with or without a
// byte-order mark) converted to it. The editor saves a file back the way it came.
enum class ScriptEncoding : std::uint8_t { Ansi, Utf8, Utf8WithMark };

struct ScriptReadResult {
    ScriptRead outcome = ScriptRead::Ok;
    DosError openError = DOS_OK;                     // with OpenFailed
    ScriptEncoding encoding = ScriptEncoding::Ansi;  // with Ok
};

// A character of a UTF-8 script that has no ANSI code and was read as '?'.
struct ScriptWarning {
    int line = 0;  // from 1
    std::uint32_t codePoint = 0;
};

// Reads the file named dosName into text, converted as above; the characters that had to become
// '?' are added to warnings. On any failure nothing else has changed.
ScriptReadResult ReadScriptFile(DosFiles& dos, std::string_view dosName, std::string& text,
                                std::vector<ScriptWarning>& warnings);

// The ANSI text of a script file's bytes (the conversion ReadScriptFile applies).
std::string ScriptTextOfBytes(std::string_view bytes, std::vector<ScriptWarning>& warnings);
// How ScriptTextOfBytes takes these bytes.
ScriptEncoding ScriptEncodingOfBytes(std::string_view bytes);
// The bytes of ANSI text in a file of that encoding (the way back of ScriptTextOfBytes for a
// text every character of which came from the file).
std::string ScriptBytesOfText(std::string_view text, ScriptEncoding encoding);

// Writes one line for the warnings of a script: "quorvale: NAME:LINE: character U+XXXX has no 8-bit
// form; read as '?'" for the first, followed by " (and N more such characters, the last on line L)"
// when there are more.
void ReportScriptWarnings(std::FILE* to, std::string_view scriptName,
                          const std::vector<ScriptWarning>& warnings);

// The line (from 1) of the first NUL byte of a script's text, 0 when it holds none. No script holds
// one: a run refuses such a file, as the editor does, rather than run a binary file's bytes.
int LineOfFirstNul(std::string_view text);

// A line longer than a script line can be: the run executes only its first Text::kCapacity characters.
struct LongLine {
    int line = 0;  // from 1
    std::size_t length = 0;
};
std::vector<LongLine> LongLines(std::string_view text);
// One line for a script's long lines: "quorvale: NAME:LINE: line is N characters long; only its first
// 255 run", then " (and N more such lines, the last on line L)" when there are more.
void ReportLongLines(std::FILE* to, std::string_view scriptName, const std::vector<LongLine>& lines);
// One line for a finding on lines of a script (from 1, in order): "quorvale: NAME:FIRST: message", then
// " (and N more such lines, the last on line L)" when there are more.
void ReportScriptLines(std::FILE* to, std::string_view scriptName, const std::vector<int>& lines,
                       const std::string& message);

}  // namespace qv
