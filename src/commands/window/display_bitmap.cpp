// DISPLAYBITMAP: a .BMP file drawn whole into a window's client area at a point. The file is read
// into a buffer of its real length (never of the length its header claims) and decoded by the
// bitmap reader, which checks every header field against it; the buffer is released on every path.
#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

#include "commands/window/user_windows.h"
#include "core/command_table.h"
#include "core/failure_note.h"
#include "dos/bitmap.h"
#include "dos/dos_files.h"
#include "state/context.h"

namespace qv {

namespace {

constexpr std::size_t kReadPiece = 16384;

// The open file's length, with the read position back at its start.
Status FileLength(DosFiles& dos, std::uint16_t handle, std::uint64_t& length) {
    std::uint64_t start = 0;
    const bool measured = dos.Seek(handle, 0, DosSeekFrom::End, length) == DOS_OK &&
                          dos.Seek(handle, 0, DosSeekFrom::Begin, start) == DOS_OK;
    return measured ? ST_OK : ST_DOS_ERROR;
}

// A buffer of the file's real length, within the reader's limit.
Status Allocate(std::vector<std::uint8_t>& bytes, std::uint64_t length) {
    if (length > kMaxBitmapFileBytes) return ST_NO_BUFFER_MEMORY;
    try {
        bytes.resize(static_cast<std::size_t>(length));
    } catch (const std::bad_alloc&) {
        return ST_NO_BUFFER_MEMORY;
    }
    return ST_OK;
}

// Fills bytes in pieces; a file that shrank meanwhile gives what it still has.
Status ReadPieces(DosFiles& dos, std::uint16_t handle, std::vector<std::uint8_t>& bytes) {
    std::size_t have = 0;
    while (have < bytes.size()) {
        std::size_t got = 0;
        const std::size_t piece = std::min(kReadPiece, bytes.size() - have);
        if (dos.Read(handle, bytes.data() + have, piece, got) != DOS_OK) return ST_DOS_ERROR;
        if (got == 0) break;
        have += got;
    }
    bytes.resize(have);
    return ST_OK;
}

// The whole file into bytes: ST_DOS_ERROR when it cannot be opened or read (or is empty, so not
// even its header can be read), ST_NO_BUFFER_MEMORY when it is too large to hold. The file is
// closed, and bytes emptied on failure, on every path.
Status ReadBitmapFile(Context& ctx, DosFiles& dos, std::string_view name, std::vector<std::uint8_t>& bytes) {
    std::uint16_t handle = 0;
    if (DosError e = dos.Open(name, DosOpenMode::Read, handle); e != DOS_OK)
        return DosFailure(ctx, CMD_DISPLAYBITMAP, name, e);
    std::uint64_t length = 0;
    Status status = FileLength(dos, handle, length);
    if (status == ST_OK) status = Allocate(bytes, length);
    if (status == ST_OK) status = ReadPieces(dos, handle, bytes);
    dos.Close(handle);
    if (status == ST_OK && bytes.empty()) status = ST_DOS_ERROR;
    if (status != ST_OK) bytes = {};
    return status;
}

}  // namespace

// DISPLAYBITMAP @W "file" x y
Status HandleDisplayBitmap(Context& ctx, const CommandRecord& rec) {
    Hwnd hwnd = 0;
    Text name;
    if (Status s = ReadWindowTextPoint(ctx, rec, hwnd, name); s != ST_OK) return s;
    if (name.empty()) return ST_EMPTY_STRING;
    if (ctx.platform.dos == nullptr) return ST_DOS_ERROR;
    std::vector<std::uint8_t> bytes;
    if (Status s = ReadBitmapFile(ctx, *ctx.platform.dos, name.view(), bytes); s != ST_OK) return s;
    PixelImage image;
    if (DecodeBitmap(bytes, image) != BitmapResult::Ok) return ST_NOT_A_BITMAP;
    Drawing* drawing = DrawingOf(ctx);
    return drawing ? DrawStatus(drawing->DrawImage(hwnd, rec.value[2], rec.value[3], image))
                   : ST_NO_WINDOW_HANDLE;
}

}  // namespace qv
