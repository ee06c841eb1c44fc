// The bitmap reader's run-length pixels (8 and 4 bits). Pairs of bytes: a count and a value is a
// run; a zero count escapes to end of row (0), end of picture (1), a move (2, dx, dy) or a literal
// stretch (3 and more, padded to 16 bits). Rows run bottom up. Pixels a run puts beyond the right
// edge are dropped, and a move past the top ends the picture; data that ends before the end of
// picture, or inside an escape, is a broken file.
#include <algorithm>

#include "dos/bitmap_layout.h"

namespace qv::bitmap {

namespace {

class RunReader {
  public:
    RunReader(std::span<const std::uint8_t> file, const Layout& l, PixelImage& image)
        : data_(file.subspan(l.dataBegin, l.dataEnd - l.dataBegin)), layout_(l), image_(image) {}

    bool Decode() {
        for (;;) {
            std::uint8_t count = 0, value = 0;
            if (!Next(count) || !Next(value)) return false;
            if (count != 0) {
                Run(count, value);
            } else if (value == 0) {
                x_ = 0;
                ++row_;
            } else if (value == 1) {
                return true;
            } else if (value == 2) {
                std::uint8_t dx = 0, dy = 0;
                if (!Next(dx) || !Next(dy)) return false;
                x_ = std::min(x_ + dx, layout_.width);  // x and row never pass the edges
                row_ += dy;
            } else if (!Literal(value)) {
                return false;
            }
            if (row_ >= layout_.height) return true;  // nothing more can be drawn
        }
    }

  private:
    bool Next(std::uint8_t& b) {
        if (pos_ >= data_.size()) return false;
        b = data_[pos_++];
        return true;
    }
    void Put(std::uint32_t index) {
        if (x_ >= layout_.width || row_ >= layout_.height) return;
        image_.Set(x_, layout_.height - 1 - row_, PaletteColour(layout_, index));
        ++x_;
    }
    // A run of count pixels: one index at 8 bits, two alternating nibbles at 4 bits.
    void Run(int count, std::uint8_t value) {
        for (int i = 0; i < count; ++i)
            Put(layout_.bits == 8 ? value : (i % 2 == 0 ? value >> 4 : value & 0xFu));
    }
    bool Literal(int count) {
        const int bytes = layout_.bits == 8 ? count : (count + 1) / 2;
        for (int i = 0; i < count; ++i) {
            std::uint8_t b = 0;
            if (layout_.bits == 8 || i % 2 == 0) {
                if (!Next(b)) return false;
                last_ = b;
            }
            Put(layout_.bits == 8 ? last_ : (i % 2 == 0 ? last_ >> 4 : last_ & 0xFu));
        }
        std::uint8_t pad = 0;
        return bytes % 2 == 0 || Next(pad);
    }

    std::span<const std::uint8_t> data_;
    const Layout& layout_;
    PixelImage& image_;
    std::size_t pos_ = 0;
    std::uint8_t last_ = 0;
    int x_ = 0;
    int row_ = 0;  // counted from the bottom
};

}  // namespace

bool DecodeRunLength(std::span<const std::uint8_t> file, const Layout& l, PixelImage& image) {
    return RunReader(file, l, image).Decode();
}

}  // namespace qv::bitmap
