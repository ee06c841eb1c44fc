// Canvas: clipped drawing into a picture, for window surfaces and the picture of the screen.
#include "platform/sim/sim_canvas.h"

#include <algorithm>

#include "platform/sim/sim_font.h"

namespace qv {

// Draws rectangles, outlines, text and images into a PixelImage that the canvas only refers to, so
// the picture must outlive it. A public canvas starts with the whole picture as its clip, and
// Within can only shrink that, which keeps the clip inside the picture. Fill and Blit cut their
// loop bounds to the clip first and then write directly, while Text tests each pixel through Plot.
Canvas::Canvas(PixelImage& target) : Canvas(target, 0, 0, target.width, target.height) {}

Canvas::Canvas(PixelImage& target, int left, int top, int right, int bottom)
    : target_(target), left_(left), top_(top), right_(right), bottom_(bottom) {}

// A rectangle that misses the clip gives an empty one: columns 0 to 100 narrowed to 120 to 150
// become left 120, right 100, and no loop or Plot writes anything.
Canvas Canvas::Within(const Rect& r) const {
    return Canvas(target_, std::max(left_, static_cast<int>(r.left)), std::max(top_, static_cast<int>(r.top)),
                  std::min(right_, static_cast<int>(r.right)), std::min(bottom_, static_cast<int>(r.bottom)));
}

void Canvas::Plot(int x, int y, Rgb colour) {
    if (x >= left_ && x < right_ && y >= top_ && y < bottom_) target_.Set(x, y, colour);
}

void Canvas::Fill(const Rect& r, Rgb colour) {
    const int top = std::max(top_, static_cast<int>(r.top)),
              bottom = std::min(bottom_, static_cast<int>(r.bottom));
    const int left = std::max(left_, static_cast<int>(r.left)),
              right = std::min(right_, static_cast<int>(r.right));
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) target_.Set(x, y, colour);
}

void Canvas::Outline(const Rect& r, Rgb colour) {
    if (r.Width() <= 0 || r.Height() <= 0) return;
    // Rect holds 16-bit values, so an edge at 32767 plus 1 would wrap to -32768 without the clamp.
    const auto edge = [](int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); };
    Fill(Rect{r.left, r.top, r.right, edge(r.top + 1)}, colour);
    Fill(Rect{r.left, edge(r.bottom - 1), r.right, r.bottom}, colour);
    Fill(Rect{r.left, r.top, edge(r.left + 1), r.bottom}, colour);
    Fill(Rect{edge(r.right - 1), r.top, r.right, r.bottom}, colour);
}

void Canvas::Text(int x, int y, std::string_view text, Rgb ink, std::optional<Rgb> paper) {
    // Only the cells that meet the clip are visited, so a long text far outside costs nothing.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int left = x + static_cast<int>(i) * kFontCellWidth;
        if (left >= right_ || left + kFontCellWidth <= left_ || y >= bottom_ || y + kFontCellHeight <= top_)
            continue;
        // Where char is signed, codes above 127 would turn negative without this cast.
        const auto c = static_cast<unsigned char>(text[i]);
        for (int row = 0; row < kFontCellHeight; ++row)
            for (int col = 0; col < kFontCellWidth; ++col) {
                // Without paper, the cell's other pixels keep what was already in the picture.
                if (FontPixel(c, col, row))
                    Plot(left + col, y + row, ink);
                else if (paper)
                    Plot(left + col, y + row, *paper);
            }
    }
}

void Canvas::Blit(const PixelImage& image, int x, int y) {
    // The bounds are in the image's own coordinates: with the clip's left at 10 and x at 4,
    // copying starts at image column 6, which lands on column 10.
    const int top = std::max(top_ - y, 0), bottom = std::min(bottom_ - y, image.height);
    const int left = std::max(left_ - x, 0), right = std::min(right_ - x, image.width);
    for (int row = top; row < bottom; ++row)
        for (int col = left; col < right; ++col) target_.Set(x + col, y + row, image.At(col, row));
}

}  // namespace qv
