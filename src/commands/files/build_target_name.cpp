// BuildTargetName: a found name put through a name pattern.
//
// Both texts are laid out in one frame: the base field, the dot's cell, the extension field and
// a final end cell. A name's end marker is stored where the name ends, so a name without a dot
// carries it inside its base field; that is why `*.BAK` leaves README as it is. Unused cells
// hold a filler that is dropped from the result (DOS used spaces there; a filler that is no
// character keeps any real space of a long name). A name whose base fills its field puts its
// end marker in the dot's cell, so `*.BAK` does give ABCDEFGH.BAK.
#include "commands/files/build_target_name.h"

#include <algorithm>
#include <vector>

namespace qv {

namespace {

constexpr int kFiller = -1;
constexpr int kEnd = 0;

struct Frame {
    std::size_t baseWidth;
    std::size_t extWidth;
    std::size_t DotCell() const { return baseWidth; }
    std::size_t EndCell() const { return baseWidth + 1 + extWidth; }
    std::size_t Size() const { return EndCell() + 1; }
};

// The name's base and extension, split at its first dot (an 8.3 name has at most one).
void SplitAtDot(std::string_view name, std::string_view& base, std::string_view& ext, bool& hasDot) {
    const std::size_t dot = name.find('.');
    hasDot = dot != std::string_view::npos;
    base = name.substr(0, hasDot ? dot : name.size());
    ext = hasDot ? name.substr(dot + 1) : std::string_view();
}

std::vector<int> LayOut(std::string_view name, const Frame& frame) {
    std::vector<int> cells(frame.Size(), kFiller);
    cells[frame.EndCell()] = kEnd;
    std::string_view base, ext;
    bool hasDot = false;
    SplitAtDot(name, base, ext, hasDot);
    for (std::size_t i = 0; i < base.size(); ++i) cells[i] = static_cast<unsigned char>(base[i]);
    if (!hasDot) {
        cells[base.size()] = kEnd;
        return cells;
    }
    cells[frame.DotCell()] = '.';
    for (std::size_t i = 0; i < ext.size(); ++i)
        cells[frame.DotCell() + 1 + i] = static_cast<unsigned char>(ext[i]);
    cells[frame.DotCell() + 1 + ext.size()] = kEnd;
    return cells;
}

Frame FrameFor(std::string_view a, std::string_view b) {
    std::string_view baseA, extA, baseB, extB;
    bool dotA = false, dotB = false;
    SplitAtDot(a, baseA, extA, dotA);
    SplitAtDot(b, baseB, extB, dotB);
    Frame f{std::max<std::size_t>({8, baseA.size(), baseB.size()}), 0};
    f.extWidth = std::max<std::size_t>({3, extA.size(), extB.size()});
    return f;
}

// "NAME." is NAME on DOS; on the host the dot would stay part of the name.
std::string WithoutEndingDot(std::string name) {
    if (!name.empty() && name.back() == '.') name.pop_back();
    return name;
}

}  // namespace

std::string BuildTargetName(std::string_view found, std::string_view pattern) {
    if (pattern.empty()) return std::string(found);
    // What the frame gives for `*.*` (each file of a whole folder copied), without laying it out.
    if (pattern == "*.*") return WithoutEndingDot(std::string(found));
    const Frame frame = FrameFor(found, pattern);
    const std::vector<int> name = LayOut(found, frame);
    const std::vector<int> pat = LayOut(pattern, frame);
    std::vector<int> out;
    for (std::size_t pos = 0; pos < frame.Size(); ++pos) {
        const int c = pat[pos];
        if (c == '?') {
            out.push_back(name[pos]);
        } else if (c == '*' && pos < frame.DotCell()) {
            for (; pos < frame.DotCell(); ++pos) out.push_back(name[pos]);
            --pos;  // the loop's step lands on the dot's cell
        } else if (c == '*') {
            for (; pos < frame.Size(); ++pos) out.push_back(name[pos]);
        } else {
            out.push_back(c);
        }
    }
    std::string result;
    for (int c : out) {
        if (c == kEnd) break;
        if (c != kFiller) result.push_back(static_cast<char>(c));
    }
    return WithoutEndingDot(std::move(result));
}

}  // namespace qv
