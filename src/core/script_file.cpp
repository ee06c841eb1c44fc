// Reading a whole script file, and turning its bytes into the 8-bit text the interpreter runs.
#include "core/script_file.h"

#include <algorithm>

#include "dos/ansi_unicode.h"
#include "dos/dos_files.h"
#include "dos/text.h"

namespace qv {

namespace {

// The whole rest of the file into text; false when fewer bytes come than its size says.
bool ReadAll(DosFiles& dos, std::uint16_t handle, std::uint64_t size, std::string& text) {
    text.resize(size);
    std::size_t got = 0;
    while (got < size) {
        std::size_t n = 0;
        if (dos.Read(handle, text.data() + got, size - got, n) != DOS_OK || n == 0) break;
        got += n;
    }
    text.resize(got);
    return got == size;
}

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Line ends as the script text counts them: CR LF, a lone CR or a lone LF. The pieces counted never
// split a CR LF, since they end at a character beyond ASCII.
int CountLineEnds(std::string_view text) {
    int ends = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        if (text[i] == '\r' || text[i] == '\n') ++ends;
    }
    return ends;
}

}  // namespace

ScriptEncoding ScriptEncodingOfBytes(std::string_view bytes) {
    const bool marked = bytes.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark;
    if (marked) bytes.remove_prefix(kUtf8ByteOrderMark.size());
    const bool utf8 = IsAscii(bytes) || IsUtf8(bytes);
    if (marked) return utf8 ? ScriptEncoding::Utf8WithMark : ScriptEncoding::Ansi;
    return utf8 && !IsAscii(bytes) ? ScriptEncoding::Utf8 : ScriptEncoding::Ansi;
}

std::string ScriptBytesOfText(std::string_view text, ScriptEncoding encoding) {
    if (encoding == ScriptEncoding::Ansi) return std::string(text);
    const std::string_view mark = encoding == ScriptEncoding::Utf8WithMark ? kUtf8ByteOrderMark : "";
    return std::string(mark) + AnsiToUtf8(text);
}

std::string ScriptTextOfBytes(std::string_view bytes, std::vector<ScriptWarning>& warnings) {
    const bool marked = bytes.substr(0, kUtf8ByteOrderMark.size()) == kUtf8ByteOrderMark;
    if (marked) bytes.remove_prefix(kUtf8ByteOrderMark.size());
    // Without non-ASCII characters both readings agree; text that is not UTF-8 is ANSI as it was.
    if (IsAscii(bytes) || !IsUtf8(bytes)) return std::string(bytes);
    std::vector<UnmappedChar> unmapped;
    std::string ansi = Utf8ToAnsi(bytes, unmapped);
    int line = 1;
    std::size_t counted = 0;
    for (const UnmappedChar& u : unmapped) {
        line += CountLineEnds(bytes.substr(counted, u.offset - counted));
        counted = u.offset;
        warnings.push_back({line, u.codePoint});
    }
    return ansi;
}

// One line a script, however many characters it has without a form: the first, then the count
// of the others (a script of one such character over and over would otherwise bury the rest).
void ReportScriptWarnings(std::FILE* to, std::string_view scriptName,
                          const std::vector<ScriptWarning>& warnings) {
    if (warnings.empty()) return;
    const std::string shown = TerminalText(scriptName);
    const ScriptWarning& first = warnings.front();
    std::fprintf(to, "quorvale: %s:%d: character U+%04X has no 8-bit form; read as '?'", shown.c_str(),
                 first.line, static_cast<unsigned>(first.codePoint));
    if (warnings.size() > 1)
        std::fprintf(to, " (and %zu more such characters, the last on line %d)", warnings.size() - 1,
                     warnings.back().line);
    std::fputc('\n', to);
}

int LineOfFirstNul(std::string_view text) {
    const std::size_t at = text.find('\0');
    return at == std::string_view::npos ? 0 : CountLineEnds(text.substr(0, at)) + 1;
}

std::vector<LongLine> LongLines(std::string_view text) {
    std::vector<LongLine> found;
    int line = 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\r' && text[i] != '\n') continue;
        if (i - start > Text::kCapacity) found.push_back({line, i - start});
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
        start = i + 1;
        ++line;
    }
    return found;
}

void ReportScriptLines(std::FILE* to, std::string_view scriptName, const std::vector<int>& lines,
                       const std::string& message) {
    if (lines.empty()) return;
    std::fprintf(to, "quorvale: %s:%d: %s", TerminalText(scriptName).c_str(), lines.front(), message.c_str());
    if (lines.size() > 1)
        std::fprintf(to, " (and %zu more such lines, the last on line %d)", lines.size() - 1, lines.back());
    std::fputc('\n', to);
}

void ReportLongLines(std::FILE* to, std::string_view scriptName, const std::vector<LongLine>& lines) {
    if (lines.empty()) return;
    std::vector<int> numbers;
    for (const LongLine& l : lines) numbers.push_back(l.line);
    ReportScriptLines(to, scriptName, numbers,
                      "line is " + std::to_string(lines.front().length) +
                          " characters long; only its first " + std::to_string(Text::kCapacity) + " run");
}

ScriptReadResult ReadScriptFile(DosFiles& dos, std::string_view dosName, std::string& text,
                                std::vector<ScriptWarning>& warnings) {
    std::uint16_t handle = 0;
    if (DosError err = dos.Open(dosName, DosOpenMode::Read, handle); err != DOS_OK)
        return {ScriptRead::OpenFailed, err};
    std::uint64_t size = 0, start = 0;
    ScriptRead outcome = ScriptRead::Ok;
    ScriptEncoding encoding = ScriptEncoding::Ansi;
    if (dos.Seek(handle, 0, DosSeekFrom::End, size) != DOS_OK ||
        dos.Seek(handle, 0, DosSeekFrom::Begin, start) != DOS_OK) {
        outcome = ScriptRead::ReadShort;
    } else if (size > kMaxScriptBytes) {
        outcome = ScriptRead::TooLarge;
    } else if (std::string bytes; !ReadAll(dos, handle, size, bytes)) {
        outcome = ScriptRead::ReadShort;
    } else {
        text = ScriptTextOfBytes(bytes, warnings);
        encoding = ScriptEncodingOfBytes(bytes);
    }
    dos.Close(handle);
    return {outcome, DOS_OK, encoding};
}

}  // namespace qv
