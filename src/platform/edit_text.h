// EditText: the multi-line text that holds the script being run (the editor's edit control).
// The interpreter reads its lines through this; TextBuffer is the plain in-memory form used when
// no editor window exists, and the editor's own control implements the same interface.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dos/text.h"

namespace qv {

class EditText {
  public:
    virtual ~EditText() = default;
    // The number of lines; an empty text counts one line.
    virtual int LineCount() const = 0;
    // Line i (from 0), cut to its first 255 characters; empty for a line that does not exist.
    virtual void GetLine(int i, Text& out) const = 0;
    // The whole text, lines joined with CR LF.
    virtual std::string GetText() const = 0;
    virtual void SetText(std::string_view text) = 0;
    // Changes whenever the text may have changed, and no two texts share one, so what was read
    // from a text can be kept until its revision changes.
    virtual std::uint64_t Revision() const = 0;
};

// Lines end at CR LF, and also at a lone LF or CR, so files written on any system read alike.
class TextBuffer final : public EditText {
  public:
    TextBuffer();
    explicit TextBuffer(std::string_view text) { SetText(text); }

    int LineCount() const override { return static_cast<int>(lines_.size()); }
    void GetLine(int i, Text& out) const override;
    std::string GetText() const override;
    void SetText(std::string_view text) override;
    std::uint64_t Revision() const override { return revision_; }

  private:
    std::vector<std::string> lines_;
    std::uint64_t revision_ = 0;
};

}  // namespace qv
