// Canvas: drawing into a picture through a clipping rectangle, in the picture's coordinates.
// Nothing outside the clip, nor outside the picture, is ever written.
#pragma once

#include <optional>
#include <string_view>

#include "dos/pixel_image.h"
#include "platform/window_types.h"

namespace qv {

class Canvas {
  public:
    explicit Canvas(PixelImage& target);
    // The same picture, clipped further to r.
    Canvas Within(const Rect& r) const;

    void Fill(const Rect& r, Rgb colour);
    void Outline(const Rect& r, Rgb colour);  // one pixel inside r
    // Text in the system font, its first cell's upper left corner at (x, y); paper fills the cells.
    void Text(int x, int y, std::string_view text, Rgb ink, std::optional<Rgb> paper);
    void Blit(const PixelImage& image, int x, int y);

  private:
    Canvas(PixelImage& target, int left, int top, int right, int bottom);
    void Plot(int x, int y, Rgb colour);

    PixelImage& target_;
    int left_, top_, right_, bottom_;  // the clip; right and bottom lie outside it
};

}  // namespace qv
