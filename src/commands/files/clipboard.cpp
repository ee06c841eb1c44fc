// GETCLIPBOARD and SETCLIPBOARD: the clipboard's text and a range of `$[...]`, one line per
// element, lines separated by CR LF (a CR or LF alone is an ordinary character). The clipboard
// is closed again on every way out of both commands. A clipboard that cannot be opened, or
// holds no text, is not an error: nothing is stored and LINES is 0.
#include <new>
#include <string>

#include "commands/files/file_args.h"
#include "core/command_table.h"
#include "core/handlers.h"
#include "platform/clipboard.h"
#include "state/context.h"
#include "values/variables.h"

namespace qv {

namespace {

// The text is built as in a memory block of this size, halved while it cannot be had.
constexpr std::size_t kLargestBlock = 262144;
constexpr std::size_t kSmallestBlock = 2048;

// Closes the clipboard when it goes out of scope.
class OpenClipboard {
  public:
    OpenClipboard(Clipboard* clipboard, Hwnd owner)
        : clipboard_(clipboard && clipboard->Open(owner) ? clipboard : nullptr) {}
    ~OpenClipboard() {
        if (clipboard_) clipboard_->Close();
    }
    OpenClipboard(const OpenClipboard&) = delete;
    OpenClipboard& operator=(const OpenClipboard&) = delete;
    Clipboard* operator->() const { return clipboard_; }
    explicit operator bool() const { return clipboard_ != nullptr; }

  private:
    Clipboard* clipboard_;
};

// Splits the text into elements first..last; the number stored. A line longer than an element
// holds gives its first 255 characters and the rest of it is passed over.
std::int16_t StoreClipboardLines(Context& ctx, std::string_view text, int first, int last) {
    std::int16_t stored = 0;
    std::size_t pos = 0;
    for (int element = first; element <= last; ++element) {
        const std::size_t end = text.find("\r\n", pos);
        const std::size_t lineEnd = end == std::string_view::npos ? text.size() : end;
        StoreString(ctx, kStringElement, element, Text(text.substr(pos, lineEnd - pos)).view());
        ++stored;
        if (end == std::string_view::npos) break;
        pos = end + 2;
        if (pos >= text.size()) break;
    }
    return stored;
}

Status GetClipboard(Context& ctx, int first, int last) {
    ctx.run.LastLineCount = 0;
    OpenClipboard clipboard(ctx.platform.clipboard, ctx.run.mainWindow);
    if (!clipboard) return ST_OK;
    std::string text;
    if (!clipboard->IsFormatAvailable(CF_TEXT) && !clipboard->IsFormatAvailable(CF_OEMTEXT)) return ST_OK;
    if (!clipboard->GetText(CF_TEXT, text)) return ST_OK;
    // The text ends at its NUL; bytes after it are no part of it.
    if (const std::size_t nul = text.find('\0'); nul != std::string::npos) text.resize(nul);
    ctx.run.LastLineCount = StoreClipboardLines(ctx, text, first, last);
    return ST_OK;
}

// The block for the text: the largest size that can be had, or 0.
std::size_t ReserveBlock(std::string& text) {
    for (std::size_t size = kLargestBlock; size >= kSmallestBlock; size /= 2) {
        try {
            text.reserve(size);
            return size;
        } catch (const std::bad_alloc&) {
        }
    }
    return 0;
}

// The lines of elements first..last as they fit in a block of blockSize bytes with its final
// NUL: an element's characters stop when no more than 3 bytes would stay free, and the building
// stops after a line end that leaves no more than 2. The number of elements written.
std::int16_t BuildClipboardText(const Context& ctx, int first, int last, std::size_t blockSize,
                                std::string& text) {
    std::int16_t written = 0;
    for (int element = first; element <= last; ++element) {
        const Text value = FetchString(ctx, kStringElement, element);
        for (char c : value.view()) {
            if (blockSize - text.size() <= 3) break;
            text.push_back(c);
        }
        text += "\r\n";
        ++written;
        if (blockSize - text.size() <= 2) break;
    }
    return written;
}

Status SetClipboard(Context& ctx, int first, int last) {
    ctx.run.LastLineCount = 0;
    OpenClipboard clipboard(ctx.platform.clipboard, ctx.run.mainWindow);
    if (!clipboard) return ST_OK;
    std::string text;
    const std::size_t blockSize = ReserveBlock(text);
    if (blockSize == 0) return ST_NO_BUFFER_MEMORY;
    const std::int16_t written = BuildClipboardText(ctx, first, last, blockSize, text);
    // Emptied first: a stale picture or OEM text of older data must not stay beside the new text.
    if (!clipboard->Empty() || !clipboard->SetText(CF_TEXT, text)) return ST_OK;
    ctx.run.LastLineCount = written;
    return ST_OK;
}

}  // namespace

Status HandleClipboard(Context& ctx, const CommandRecord& rec) {
    if (rec.argCount < 1) return ST_MISSING_PARAM;
    int first = 0, last = 0;
    if (Status s = ReadElementRange(rec, 0, first, last); s != ST_OK) return s;
    return rec.command == CMD_SETCLIPBOARD ? SetClipboard(ctx, first, last) : GetClipboard(ctx, first, last);
}

}  // namespace qv
