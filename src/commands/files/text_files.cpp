// READFROM and WRITETO: the lines of a DOS text file into and out of elements of `$[...]`.
//
// Reading: CR LF or a lone LF ends a line, Ctrl+Z or the file's end ends the file, every other
// byte (a lone CR, 8-bit characters) is taken as it is. A line longer than an element holds
// gives its first 255 characters; the rest of that line is passed over, so element and line
// numbers stay in step. A file that ends with a line end also sets the element after its last
// line to the empty string.
//
// Writing: each element of the range gives one line and a CR LF, empty elements included. The
// lines go to a new file beside the target that replaces it only when all is written, so a
// failed write leaves the old file whole.
#include <string>

#include "commands/files/file_args.h"
#include "core/arg_text.h"
#include "core/command_table.h"
#include "core/failure_note.h"
#include "core/handlers.h"
#include "dos/dos_files.h"
#include "dos/dos_replace.h"
#include "state/context.h"
#include "values/variables.h"

namespace qv {

namespace {

constexpr char kCtrlZ = 0x1A;

// Reads an open file byte by byte through a block buffer.
class ByteReader {
  public:
    ByteReader(DosFiles& dos, std::uint16_t handle) : dos_(dos), handle_(handle) {}
    // The next byte; false at the end of the file or on a failed read (see Failed).
    bool Next(char& c) {
        if (pos_ == size_ && !Fill()) return false;
        c = block_[pos_++];
        return true;
    }
    // A byte pushed back is the next one read.
    void PushBack() { --pos_; }
    bool Failed() const { return failed_; }

  private:
    bool Fill() {
        if (ended_) return false;
        std::size_t read = 0;
        if (dos_.Read(handle_, block_, sizeof block_, read) != DOS_OK) failed_ = true;
        if (failed_ || read == 0) {
            ended_ = true;
            return false;
        }
        pos_ = 0;
        size_ = read;
        return true;
    }

    DosFiles& dos_;
    std::uint16_t handle_;
    char block_[8192];
    std::size_t pos_ = 0;
    std::size_t size_ = 0;
    bool ended_ = false;
    bool failed_ = false;
};

// One line into line; true when the file ended with it (no line end followed).
bool ReadTextLine(ByteReader& in, Text& line) {
    line.clear();
    char c = 0;
    while (in.Next(c)) {
        if (c == kCtrlZ) return true;
        if (c == '\n') return false;
        if (c == '\r') {
            char next = 0;
            if (!in.Next(next)) {
                line.push_back(c);
                return true;
            }
            if (next == '\n') return false;
            in.PushBack();
        }
        line.push_back(c);  // ignored once the line is full
    }
    return true;
}

Status ReadLines(Context& ctx, DosFiles& dos, const Text& name, int first, int last) {
    std::uint16_t handle = 0;
    if (DosError e = dos.Open(name.view(), DosOpenMode::Read, handle); e != DOS_OK)
        return DosFailure(ctx, CMD_READFROM, name.view(), e);
    ctx.run.LastLineCount = 0;
    ByteReader in(dos, handle);
    Text line;
    for (int element = first; element <= last; ++element) {
        const bool ended = ReadTextLine(in, line);
        StoreString(ctx, kStringElement, element, line.view());
        ++ctx.run.LastLineCount;
        if (ended) break;
    }
    dos.Close(handle);
    return in.Failed() ? ST_DOS_ERROR : ST_OK;
}

Status WriteLines(Context& ctx, DosFiles& dos, const Text& name, int first, int last) {
    std::string bytes;
    for (int element = first; element <= last; ++element) {
        bytes += FetchString(ctx, kStringElement, element).view();
        bytes += "\r\n";
    }
    DosReplacement out(dos);
    if (DosError e = out.Begin(name.view()); e != DOS_OK) return DosFailure(ctx, CMD_WRITETO, name.view(), e);
    ctx.run.LastLineCount = 0;
    DosError e = out.Write(bytes.data(), bytes.size());
    if (e == DOS_OK) e = out.Commit();
    if (e != DOS_OK) return DosFailure(ctx, CMD_WRITETO, name.view(), e);
    ctx.run.LastLineCount = static_cast<std::int16_t>(last - first + 1);
    return ST_OK;
}

}  // namespace

Status HandleReadWrite(Context& ctx, const CommandRecord& rec) {
    if (rec.argCount < 2) return ST_MISSING_PARAM;
    if ((rec.kind[0] != ARG_STRING && rec.kind[0] != ARG_WORD) || rec.kind[1] != ARG_INT)
        return ST_INVALID_PARAM;
    Text name;
    if (Status s = ReadNameArg(ctx, rec, 0, name); s != ST_OK) return s;
    int first = 0, last = 0;
    if (Status s = ReadElementRange(rec, 1, first, last); s != ST_OK) return s;
    if (last < first) return ST_OK;
    if (!ctx.platform.dos) return ST_DOS_ERROR;
    return rec.command == CMD_WRITETO ? WriteLines(ctx, *ctx.platform.dos, name, first, last)
                                      : ReadLines(ctx, *ctx.platform.dos, name, first, last);
}

}  // namespace qv
