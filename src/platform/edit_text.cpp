// The in-memory script text.
#include "platform/edit_text.h"

#include <atomic>

namespace qv {

namespace {

// One counter for every text, so a revision never repeats, even for a new text in an old one's place.
std::uint64_t NewRevision() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

}  // namespace

TextBuffer::TextBuffer() : lines_(1), revision_(NewRevision()) {}

// Holds the text as lines without their terminators: SetText splits, GetText joins with CR LF, and
// a final line break survives as an empty last line.
void TextBuffer::GetLine(int i, Text& out) const {
    if (i < 0 || i >= LineCount()) {
        out.clear();
        return;
    }
    out.assign(lines_[static_cast<std::size_t>(i)]);
}

std::string TextBuffer::GetText() const {
    std::string all;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i) all += "\r\n";
        all += lines_[i];
    }
    return all;
}

void TextBuffer::SetText(std::string_view text) {
    revision_ = NewRevision();
    lines_.assign(1, std::string());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines_.emplace_back();
        } else {
            lines_.back().push_back(c);
        }
    }
}

}  // namespace qv
