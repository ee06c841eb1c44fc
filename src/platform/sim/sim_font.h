// The simulated desktop's system font: fixed-width cells of glyph pixels.
#pragma once

#include <string_view>

namespace qv {

inline constexpr int kFontCellWidth = 6;
inline constexpr int kFontCellHeight = 12;

// The width in pixels of a line of text.
int TextWidth(std::string_view text);
// Whether the pixel at (col, row) of a character's cell is ink.
bool FontPixel(unsigned char c, int col, int row);

}  // namespace qv
